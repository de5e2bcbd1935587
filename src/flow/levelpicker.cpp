/*
 * Lets touches on 3D buttons set up the next mission. A press casts a ray from this object's
 * camera, and the name of the object it hits selects the action. The choices go into static fields
 * that outlast the scene, and "Go" opens the loading scene, which reads Levelname.
 */
#include "flow/levelpicker.h"

#include "enemies/moveai.h"
#include "flow/loading.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "player/weaponmanager.h"

namespace {

constexpr float ray_length = 1000;
constexpr Color picked = rgb(0x00ff00);

}  // namespace

void Menu::on_start() {
    // Static fields keep the last mission's values, so the alert and both silencers are cleared
    // before anything is picked.
    MoveAI::Isattacking = false;
    Weaponmanager::Assaultsilent = 0;
    Weaponmanager::Snipersilent = 0;
    game_time::set_scale(1);
}

void Menu::on_frame() {
    if (!input::pointer_pressed()) return;
    ray = object().get<Camera>()->screen_ray(input::pointer());
    hit = physics::cast(ray, ray_length);
    if (hit) pick(*hit->object);
}

void Menu::pick(Object& button) {
    logs::debug("Hit name {}", button.name);
    if (Ref<Text> text = button.get<Text>()) text->color = picked;
    if (button.name == "Assault") Weaponmanager::Assaultsilent = 1;
    if (button.name == "Sniper") Weaponmanager::Snipersilent = 1;
    if (button.name.find("Leve") != std::string::npos) {
        // Keeps what follows the fifth character: "Level12" gives "LEVEL12". The size test guards
        // substr, which throws when the start lies past the end.
        Loading::Levelname = "LEVEL" + (button.name.size() > 5 ? button.name.substr(5) : std::string());
        logs::debug("Level is {}", Loading::Levelname);
    }
    if (button.name == "Go") scenes::load_in_background("Loading");
}
