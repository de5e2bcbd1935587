/*
 * Draws and animates the item row and detail panel of a shop page through references into that
 * page's fields. It keeps no state of its own: show_item reads ownership from the settings and
 * writes the buy label, which is_owned_label later reads back. Opening and closing are sets of
 * delayed tweens, timed so that the panels travel while transparent or nearly so.
 */
#include "shops/shelf.h"

#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/texts.h"
#include "platform/tween/tween.h"
#include "shops/purchase.h"
#include "upgrades/upgradepage.h"

namespace {

// Both written to the buy label and compared with it, so a label changed elsewhere would break
// is_owned_label.
constexpr const char* owned_mark = "Equip";
/// The world heights of the two panels, in view and parked.
constexpr float set_shown = -3, set_parked = -10;
// The row parks below the view and the details above it.
constexpr float details_shown = 0, details_parked = 10;
constexpr float marker_parked = -10;
/// The marker stands this far right of the selected button.
constexpr float marker_offset = 0.1f;

void fade_children(const Ref<Object>& group, Tween tween) {
    for (const auto& child : group->children()) tween::fade(child, tween);
}

}  // namespace

void Shelf::hide() const {
    fade_children(set, {.alpha = 0, .time = 0.01f});
    fade_children(details, {.alpha = 0, .time = 0.01f});
    tween::fade(image, {.alpha = 0, .time = 0.01f});
}

// The two numbers differ while a page runs through its items to set their locks. Both must be
// valid indices, as neither is checked here.
std::string Shelf::show_item(int shown, int selected) const {
    Object& button = *buttons[shown];
    const Vec3 at = button.position();
    tween::move(marker, {.x = at.x + marker_offset, .y = at.y, .time = 0.01f});
    image->get<Sprite>()->picture = pictures[shown];
    std::string owned = ownership::read(ownership_key);
    const bool is_owned = ownership::owns(owned, shown);
    if (const auto lock = button.child("Lock")) lock->set_active(!is_owned);
    buy_label->text = is_owned ? owned_mark : number_text(prices[shown]);
    show_details(selected);
    // Comes after show_details, which puts the entry of `names` into this same label; in the other
    // order that entry would stay.
    name_label->text = shown_names[selected];
    return owned;
}

void Shelf::show_details(int selected) const {
    name_label->text = names[selected];
    for (std::size_t line = 0; line < detail_labels.size(); ++line)
        (*detail_labels[line])->text = (*details_of_items[line])[selected];
}

int Shelf::item_of(const Object& button, std::string_view prefix) {
    // Cuts by length alone, so the caller first makes sure of the prefix: "Equipmentbutton4" loses
    // 15 characters and gives 4.
    return parse_int(std::string_view(button.name).substr(prefix.size())).value();
}

bool Shelf::is_owned_label() const { return buy_label->text == owned_mark; }

void Shelf::open() const {
    fade_children(set, {.alpha = 1, .time = 0.55f, .delay = 0.5f});
    fade_children(details, {.alpha = 1, .time = 0.55f, .delay = 0.5f});
    tween::move(set, {.y = set_shown, .time = 0.05f, .delay = 0.5f, .ease = Ease::linear});
    tween::move(details, {.y = details_shown, .time = 0.05f, .delay = 0.5f, .ease = Ease::linear});
    if (timing.picture_fades_alone) tween::fade(image, {.alpha = 1, .time = 0.5f, .delay = 0.5f, .ease = Ease::linear});
}

// Nothing in Shelf fades the divider back in, close included.
void Shelf::fade_divider() {
    if (Upgradepage::Mee) tween::fade(Upgradepage::Mee->Divider, {.alpha = 0, .time = 0.25f});
}

void Shelf::close() const {
    fade_children(set, {.alpha = 0, .time = 0.15f, .delay = 0.25f});
    fade_children(details, {.alpha = 0, .time = 0.15f, .delay = timing.details_fade_out_delay});
    if (timing.picture_fades_alone)
        tween::fade(image, {.alpha = 0, .time = 0.05f, .delay = 0.35f, .ease = Ease::linear});
    // The moves wait until 0.5 seconds. The row's fade is over at 0.25 + 0.15 = 0.4, and a page's
    // details delay should also end its fade before then.
    tween::move(set, {.y = set_parked, .time = 0.05f, .delay = 0.5f, .ease = Ease::linear});
    tween::move(details, {.y = details_parked, .time = 0.05f, .delay = 0.5f, .ease = Ease::linear});
    tween::move(marker, {.y = marker_parked, .time = 0.01f});
}

void Shelf::punch(Object& button) {
    tween::punch_scale(button, {.x = -0.25f, .y = -0.25f, .time = 0.75f, .ease = Ease::linear});
}
