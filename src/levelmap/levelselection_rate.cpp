/*
 * Moves the rate popup in and out while its pieces fade, one after another on the way in and
 * together on the way out. The close button is handled apart from them, by its width and a fade of
 * its own. Opening also starts a repeating call of Hideautopopup, which runs until Ratepopupdown
 * cancels it.
 */
#include "levelmap/levelselection.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"

namespace {

/// The close button gets its width back, and is seen, only this long after the popup opens.
constexpr float close_button_wait = 5;

}  // namespace

void Levelselection::Ratepopupopen() {
    every(0, 0.5f, &Levelselection::Hideautopopup);
    Israteopen = true;
    // With its children at alpha 0, the set does not show at full strength as it slides in; the
    // fades below bring the pieces up.
    for (const auto& part : Ratepopupset->children()) tween::fade(part, {.alpha = 0, .time = 0});
    tween::move(Ratepopupset, {.y = 0, .time = 0.15f, .delay = 0.25f, .ease = Ease::linear, .local = true});
    const Ref<Object> pieces[] = {Rateblackbg, Ratepopup, Ratecharacter, Ratepatch1, Ratepatch2,         Ratestar1,
                                  Ratestar2,   Ratestar3, Ratestar4,     Ratestar5,  Ratetext->object(), Ratego};
    float delay = 0.25f;
    for (const auto& piece : pieces) {
        tween::fade(piece, {.alpha = 1, .time = 0.5f, .delay = delay, .ease = Ease::linear});
        // The background gets a slightly longer lead: it starts at 0.25, Ratepopup at 0.35,
        // Ratecharacter at 0.4, and so on to Ratego at 0.85.
        delay += piece == Rateblackbg ? 0.1f : 0.05f;
    }
    tween::scale(Rateclose, {.x = 0, .time = 0.01f});
    tween::scale(Rateclose, {.x = 1, .time = 0.01f, .delay = close_button_wait});
    tween::fade(Rateclose, {.alpha = 1, .time = 0.5f, .delay = close_button_wait, .ease = Ease::linear});
    // Outlasts the popup: Ratepopupdown clears Israteopen but leaves this set.
    Isratepopupshowned = true;
}

void Levelselection::Ratepopupdown() {
    cancel(&Levelselection::Hideautopopup);
    Israteopen = false;
    tween::move(Ratepopupset, {.y = 30, .time = 0.5f, .delay = 0.15f, .ease = Ease::linear, .local = true});
    for (const auto& piece :
         std::initializer_list<Ref<Object>>{Rateblackbg, Ratepopup, Ratecharacter, Ratepatch1, Ratepatch2, Ratestar1,
                                            Ratestar2, Ratestar3, Ratestar4, Ratestar5, Ratetext->object(), Ratego})
        tween::fade(piece, {.alpha = 0, .time = 0.5f, .delay = 0.15f, .ease = Ease::linear});
    // Without width the button is gone at once, ahead of the other pieces, which wait 0.15.
    tween::scale(Rateclose, {.x = 0, .time = 0.01f});
    tween::scale(Rateclose, {.x = 1, .time = 0.01f, .delay = 15});
    tween::fade(Rateclose, {.alpha = 0, .time = 0.5f, .delay = 15, .ease = Ease::linear});
}
