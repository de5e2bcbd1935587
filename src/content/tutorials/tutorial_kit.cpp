#include "content/tutorials/tutorial_kit.h"

#include <algorithm>

#include "content/hud/hud_parts.h"
#include "content/ui/widgets.h"
#include "flow/uicontrol.h"

namespace tutorial {
namespace {

constexpr float parked_x = 40;
/// In front of the dimmer, which lies at the controls' local z 0, and behind the lit controls.
constexpr float caption_z = -0.3f;
constexpr float caption_height = 0.78f;
/// From each side of the screen to a caption: clear of the medikit button and its count at the left.
constexpr float caption_side = 2.1f;
/// Between the mission text and the buy popups.
constexpr float prompt_depth = hud::depth::mission_text - 2;

constexpr ui::PanelStyle caption_face{palette::night.with_alpha(0.82f), palette::slate_dark.with_alpha(0.9f),
                                      palette::amber, 0.12f, 0.03f};

void set_scale_x(Object& object, float x) {
    const Vec3 scale = object.local_scale();
    object.set_local_scale({x, scale.y, scale.z});
}

}  // namespace

void park(Ref<Object> control) {
    const Vec3 at = control->local_position();
    control->set_local_position({parked_x, at.y, at.z});
}

void light(Ref<Object> control) {
    const Vec3 at = control->local_position();
    control->set_local_position({at.x, at.y, lit_z});
}

Object& add_dimmer(UIcontrol& hud) {
    Sprite& dimmer = ui::rectangle(*hud.UIcontrolsgrp, "Tutorialdimmer", {0, 0, 0}, {60, 40}, palette::night);
    dimmer.color = palette::night.with_alpha(0);
    dimmer.object().set_active(false);
    return dimmer.object();
}

Caption add_caption(Object& parent, std::string name, std::string text, Vec3 at, float width, float opened) {
    // On a narrow screen the long captions narrow, and their text with them.
    width = std::min(width, 2 * (hud::half_width() - caption_side));
    Object& background =
        ui::panel(parent, name + "bg", {at.x, at.y, at.z + caption_z}, {width / opened, caption_height}, caption_face)
            .object();
    set_scale_x(background, 0);
    Text& line = ui::label(parent, std::move(name), {at.x, at.y, at.z + caption_z - 0.02f}, std::move(text),
                           {.font = Font::title, .size = 0.46f, .max_width = width - 0.5f});
    line.letter_spacing = 0.04f;
    line.color = palette::white.with_alpha(0);
    return {line.object(), background};
}

Object& add_pointer(Object& parent, std::string name, Vec3 at, float angle, Vec2 tip) {
    constexpr float length = 0.9f;  // when grown
    Object& pointer = parent.add_child(std::move(name), at);
    // The art points down, so it is drawn above its tip.
    const float height = length / pointer_scale;
    Object& turn = pointer.add_child("Turn", {tip, 0});
    turn.set_local_angles({0, 0, angle});
    ui::icon(turn, "arrow", {0, height / 2, -0.01f}, height, palette::amber);
    pointer.set_local_scale({0, 0, 1});
    return pointer;
}

Object& add_glow(Object& parent, std::string name, Vec3 at, float size) {
    Sprite& glow = ui::icon(parent, "tutorial_glow", at, size, palette::amber.with_alpha(0));
    glow.object().name = std::move(name);
    glow.object().set_local_scale({0, 0, 1});
    return glow.object();
}

Object& add_continue_prompt(UIcontrol& hud, std::string name, std::string title, std::string subtitle) {
    Object& prompt = hud.object().add_child(std::move(name), {0, 0, prompt_depth});
    ui::backdrop(prompt, "Tap", 0, 0.45f);
    Object& card = ui::panel(prompt, "Card", {0, 0.3f, -0.1f}, {9, 3.2f}, ui::panels::plain).object();
    ui::label(card, "Title", {0, 0.7f, -0.02f}, std::move(title), {.font = Font::title, .size = 0.95f}).letter_spacing =
        0.06f;
    ui::rectangle(card, "Rule", {0, 0.05f, -0.02f}, {5.2f, 0.04f}, palette::amber);
    ui::label(card, "Subtitle", {0, -0.45f, -0.02f}, std::move(subtitle), {.color = palette::muted, .max_width = 8.2f});
    ui::label(prompt, "Hint", {0, -2.2f, -0.1f}, "TAP ANYWHERE TO CONTINUE",
              {.font = Font::title, .size = 0.5f, .color = palette::amber})
        .letter_spacing = 0.12f;
    return prompt;
}

}  // namespace tutorial
