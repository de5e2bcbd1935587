/*
 * Holds the app's launch settings, its wish to quit and the name of the object that receives
 * native messages. Quitting is only a flag, so it can be cancelled until the caller of `quitting`
 * acts on it.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/render/display.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"

namespace device {
namespace {

bool quit_requested = false;
std::string native_receiver;

}  // namespace

Setup& setup() {
    // Created on first use; callers share and may change this one instance.
    static Setup chosen;
    return chosen;
}

void request_full_screen() {
    if (!setup().stay_windowed) display::set_full_screen(true);
}

void keep_awake() {
    if (display::is_open()) SDL_DisableScreenSaver();
}

void open_link(const std::string& url) {
    if (url.empty()) return;
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return logs::warning("Not opening \"{}\": it is no http or https link", url);
    logs::debug("Opening {}", url);
    if (setup().browser) setup().browser(url);
}

void quit() { quit_requested = true; }
void cancel_quit() { quit_requested = false; }
bool quitting() { return quit_requested; }

void set_native_receiver(std::string object_name) { native_receiver = std::move(object_name); }

bool deliver_native(std::string_view message, std::string_view text) {
    // Looked up by name at each delivery, so the receiver may be created or replaced after it was
    // named.
    const Ref<Object> receiver = scenes::find(native_receiver);
    return receiver && receiver->deliver({message, text});
}

}  // namespace device
