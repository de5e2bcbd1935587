/*
 * Makes the templates for what hangs over a soldier: a health bar with a name line and an alert
 * disc, and two touchable icons. A template's recipe runs on the object it is given. From then on
 * HealthPlate works late in each frame, taking the bar's own x scale as the health left and the
 * soldier's flags for what to show.
 */
#include "content/enemies/overlay.h"

#include "content/ui/widgets.h"
#include "enemies/disableplayerai.h"
#include "enemies/moveai.h"
#include "flow/game_layers.h"
#include "platform/physics/collider.h"

namespace {

const Vec2 bar_size{0.62f, 0.06f};
constexpr float frame_width = 0.025f;
constexpr float icon_diameter = 0.95f;

/// The game shows health by narrowing the whole bar. This keeps all but the fill at its own width, and the fill's
/// left end in place.
class HealthPlate : public Behaviour {
public:
    Ref<MoveAI> soldier;
    Ref<Object> fill, mark;
    List<Ref<Object>> steady;

private:
    void on_late_frame() override {
        float fullness = object().local_scale().x;
        bool alive = soldier && !soldier->Stopnow && fullness > 0;
        for (Ref<Object> part : steady) part->set_active(alive);
        fill->set_active(alive);
        if (!alive) return;

        mark->set_active(soldier->Isseen && !MoveAI::Isattacking);
        // The child's scale cancels the bar's: at half health the bar is 0.5 wide and the child
        // gets 2. The return above keeps zero out of the division.
        for (Ref<Object> part : steady) part->set_local_scale({1 / fullness, 1, 1});
        // Offsets are in the bar's narrowed units. At half health this is 0.31 * (1 - 2) = -0.31,
        // which the bar halves to -0.155. The fill is then 0.31 wide, so its left end stays at
        // -0.31.
        fill->set_local_position({bar_size.x / 2 * (1 - 1 / fullness), 0, 0});
    }
};

void build_health_bar(Object& bar, Ref<MoveAI> soldier) {
    bar.layer = layer::enemy_overlay;
    Object& frame =
        ui::rectangle(bar, "Frame", {}, bar_size + 2 * frame_width, palette::night.with_alpha(0.75f)).object();
    Object& fill = ui::rectangle(bar, "Fill", {}, bar_size, palette::red).object();
    Object& name =
        ui::label(bar, "Text", {0, 0.24f, 0}, "", {.font = Font::title, .color = palette::amber, .shadow = true})
            .object();
    ui::label(bar, "Headshottext", {}, "");
    // Hung on the frame and not on the bar, so it stays round as the bar narrows and goes out with
    // the frame when he dies.
    Object& mark = ui::disc(frame, "Alert", {-bar_size.x / 2 - 0.3f, 0, 0}, 0.42f, ui::panels::accent).object();
    ui::label(mark, "Sign", {}, "!", {.font = Font::bold, .color = palette::night});

    auto& plate = bar.add<HealthPlate>();
    plate.soldier = soldier;
    plate.fill = fill;
    plate.mark = mark;
    plate.steady = {frame, name};
}

Template icon_template(std::string name, std::string art) {
    // The HUD knows an icon by its tag; a spawned icon's name gains "(Clone)".
    return {name, [name, art](Object& icon) {
                icon.layer = layer::enemy_overlay;
                icon.tag = name;
                icon.add<Sprite>(pictures::named(art), Vec2{icon_diameter});
                ui::make_touchable(icon, Vec2{icon_diameter * 1.25f});
                icon.add<Checktargetposition>();
            }};
}

}  // namespace

Template health_bar_template(Ref<MoveAI> soldier) {
    return {"Healthbar", [soldier](Object& bar) { build_health_bar(bar, soldier); }};
}

Template bomb_icon_template() { return icon_template("Bombicon", "bomb_target"); }

Template knife_icon_template() { return icon_template("Knifeicon", "knife_target"); }
