/*
 * Carries the parsed options into the engine's global state, then registers the scenes and
 * requests the first one. The debug switch comes first, so that it is already in force for the
 * steps after it.
 */
#include "app/launch.h"

#include "content/content.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/input/feed.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"

void launch(const Options& options) {
    if (options.verbose) logs::show_debug_lines();
    if (options.developer_keys) input::enable_developer_keys();
    dice() = Random(options.seed.value_or(0));

    device::Setup& setup = device::setup();
    setup.levels_url = options.levels_url;
    setup.rate_url = options.rate_url;
    setup.stay_windowed = options.windowed;
    settings::open(options.data_folder);

    register_content();
    scenes::load(first_scene);
    // An unknown name is only logged, and start-up goes on to the usual scene.
    if (scenes::exists(options.scene))
        scenes::divert_load_from("Premenu", options.scene);
    else if (!options.scene.empty())
        logs::error("There is no scene \"{}\"", options.scene);
}
