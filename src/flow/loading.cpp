#include "flow/loading.h"

#include "platform/render/display.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"

void Loading::open(std::string scene) {
    Levelname = std::move(scene);
    scenes::load_in_background("Loading");
}

void Loading::on_create() { game_time::set_scale(1); }  // a paused mission may have left it at 0

void Loading::on_start() {
    display::warm_up();  // what the title card left, while the player waits anyway
    run(Texts());
    after(3, &Loading::Navigatetolevel);
}

void Loading::Navigatetolevel() { scenes::load(Levelname); }

Routine Loading::Texts() { return cycle_loading_dots(Loadingtext); }

Routine cycle_loading_dots(Ref<Text> label) {
    while (true) {
        for (const char* text : {"Loading.", "Loading..", "Loading..."}) {
            label->text = text;
            co_await seconds(0.15f);
        }
    }
}
