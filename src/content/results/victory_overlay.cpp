/*
 * Builds the victory overlay under Victoryset, which must already be set: a panel with title,
 * place and level, six guns behind it, a character, a stamp and a continue button. Pictures that
 * depend on the mission start empty, and their objects go into the Checklevelstatus. Guns and
 * button are created at waiting positions, out of sight.
 */
#include "content/results/result_parts.h"
#include "content/results/result_titles.h"
#include "platform/physics/collider.h"

namespace {

using namespace results_layout;

/// The panel, whose top holds the title and a view of the place.
constexpr Vec3 panel_at{0, 0.55f, 0};
// With its middle at y 0.55 the panel covers x -2.7 to 2.7 and y -1.85 to 2.95; the waiting guns
// must stay within that.
constexpr Vec2 panel_size{5.4f, 4.8f};

/// The guns that fan out behind the panel: where each waits, hidden, and which it is.
struct FannedGun {
    // Position within the set, and a turn about z in degrees.
    float x, y, angle;
    int number;
};
constexpr FannedGun fanned_guns[] = {
    {-0.9f, 2.05f, -9, 3}, {-0.9f, 0.85f, 0, 9}, {-0.9f, -0.35f, 9, 5},   // to the left
    {0.9f, 2.05f, 9, 2},   {0.9f, 0.85f, 0, 8},  {0.9f, -0.35f, -9, 12},  // to the right
};
// A gun waiting at x -0.9 covers about -2.05 to 0.25, hidden by the panel in front.
constexpr Vec2 gun_size{2.3f, 0.72f};

}  // namespace

void add_victory_overlay(Checklevelstatus& status) {
    Object& set = *status.Victoryset;

    // Until the overlay has gone, nothing behind it can be touched.
    ui::make_touchable(set.add_child("Touchshield", {0, 0, shield_z}), {40, 30});

    // In the same order as fanned_guns, so entry 0 becomes Gun1. Both lists and the loop must keep
    // the same length.
    Ref<Object>* const guns[] = {&status.Gun1, &status.Gun2, &status.Gun3, &status.Gun4, &status.Gun5, &status.Gun6};
    for (int index = 0; index < 6; ++index) {
        const FannedGun& gun = fanned_guns[index];
        // Guns right of the middle point their muzzles right, the others left, so they all face
        // outwards.
        Object& shown = ui::image(set, "Gun" + std::to_string(index + 1), {gun.x, gun.y, 0.3f}, gun_size,
                                  results_art::gun_side(gun.number, gun.x > 0))
                            .object();
        shown.set_local_angles({0, 0, gun.angle});
        *guns[index] = shown;
    }

    Object& panel = ui::panel(set, "Victorypopupbg", panel_at, panel_size).object();
    status.Victorypopupbg = panel;
    const float top = panel_size.y / 2;
    ui::label(panel, "Title", {0, top - 0.5f, in_front}, "VICTORY", {.font = Font::title, .size = 0.72f})
        .letter_spacing = 0.12f;
    ui::rectangle(panel, "Rule", {0, top - 0.92f, in_front}, {1.4f, 0.05f}, palette::amber);
    Sprite& view = ui::image(panel, "Vicortylevelbg", {0, 0.32f, in_front}, {5.0f, 2.08f}, {});
    status.Vicortylevelbg = view;
    // Darkens the lowest 0.6 of the view, whose bottom edge is also at -0.72. Twice in_front puts
    // it before the view.
    ui::gradient(panel, "Shade", {0, -0.42f, 2 * in_front}, {5.0f, 0.6f}, palette::slate.with_alpha(0.95f),
                 palette::slate.with_alpha(0));
    ui::label(panel, "Level", {0, -1.07f, in_front}, result_titles::level_line(),
              {.font = Font::bold, .size = 0.3f, .color = palette::muted});

    status.Character = ui::image(set, "Character", {0, 0.85f, -0.3f}, {2.0f, 2.3f}, {});
    // At depth -0.4, in front of the character at -0.3.
    Sprite& stamp = ui::image(set, "Eliminatedimg", {1.4f, 0.3f, -0.4f}, Vec2(2.2f), {});
    stamp.object().set_local_angles({0, 0, -14});
    status.Eliminatedimg = stamp;

    // At y -10 the button lies far below the visible bottom of -4.
    status.Levelcontinue = ui::button(set, "Levelcontinue", {0, -10, -0.3f}, {3.2f, 0.85f}, "CONTINUE");
}
