/*
 * Builds up text on timers. The loading text gains a dot at each tick and starts over, while the
 * typed text is first split into letters and then appended one by one until none is left.
 */
#include "presentation/text_effects.h"

#include "platform/render/text.h"
#include "platform/tween/tween.h"

namespace {

constexpr std::string_view one_dot = "Loading.";
constexpr std::string_view all_dots = "Loading...";

// In UTF-8 a continuation byte has the form 10xxxxxx: 0xa9 is one, 'a' (0x61) is not.
bool continues_letter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void loadRotater::on_create() {
    if (loadingTxt) {
        loadingTxt->text = one_dot;
        every(1, 0.5f, &loadRotater::loadingprogress);
    }
    if (bg) tween::fade_from(bg, {.alpha = 0, .time = 2, .delay = 1, .ease = Ease::linear});
}

void loadRotater::loadingprogress() {
    loadingTxt->text += '.';
    // A fourth dot makes the text too long, so it returns to one dot within the same call.
    if (loadingTxt->text.size() > all_dots.size()) loadingTxt->text = one_dot;
}

void OnStartText::on_start() {
    object().get<Text>()->text.clear();
    after(Startdelay, &OnStartText::Startnow);
}

void OnStartText::Startnow() {
    Mytextis.clear();
    for (char byte : mytext) {
        // The bytes 0xc3 0xa9 of "é" end up in one entry. The empty test gives back() an entry
        // even if the first byte is a continuation.
        if (Mytextis.empty() || !continues_letter(byte)) Mytextis.emplace_back();
        Mytextis.back() += byte;
    }
    after(letterspeed, &OnStartText::Strconcact);
}

void OnStartText::Strconcact() {
    // The chain ends here, as no further call is booked; an empty text ends it at the first call.
    if (i >= Mytextis.count()) return;
    str += Mytextis[i++];
    object().get<Text>()->text = str;
    after(letterspeed, &OnStartText::Strconcact);
}
