/*
 * Plays at random for a given time. Each act draws one kind of input, picks its place, carries it
 * out through the driver and then pauses for up to 0.4 s. Places where a touch could quit the app
 * are drawn again.
 */
#include "playtest/monkey.h"

#include <algorithm>

#include "menu/menupage.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"

namespace {

class Monkey {
public:
    Monkey(Driver& game, Random random) : game_(game), random_(random) {}

    void act() {
        // One draw decides: 55% short taps, 15% long holds, 17% drags, 9% two fingers and 4% the
        // back key. A draw of 0.75, for instance, is a drag.
        const float choice = random_.real();
        if (choice < 0.55f) {
            press(random_.real(0.03f, 0.1f));
        } else if (choice < 0.7f) {
            press(random_.real(0.3f, 1.5f));
        } else if (choice < 0.87f) {
            drag();
        } else if (choice < 0.96f) {
            press_with_two_fingers();
        } else {
            game_.key("back");
        }
        game_.wait(random_.real(0, 0.4f));
    }

private:
    /// The main menu's quit button and that of the exit panel end the app.
    static bool would_quit(Vec2 place) {
        return std::ranges::any_of(sight::objects_at(place), [](const auto& object) {
            // `Mee` is tested before use, as it may be null.
            return (Menupage::Mee && object == Menupage::Mee->Quityes) || object->name == "ExtiYes";
        });
    }

    /// Half of the places are those of things that can be touched.
    Vec2 pick_place() {
        std::vector<Vec2> targets;
        if (random_.chance(0.5f))
            for (const auto& collider : scenes::all<Collider>())
                if (const auto place = collider->live() ? sight::touch_place_of(collider->object()) : std::nullopt)
                    targets.push_back(*place);
        while (true) {
            const Vec2 place = targets.empty() ? Vec2{random_.real(), random_.real()}
                                               : targets[random_.integer(0, static_cast<int>(targets.size()))];
            if (!would_quit(place)) return place;
            // Further tries use places anywhere on the screen; otherwise a quit button as the sole
            // target would be drawn for ever.
            targets.clear();
        }
    }

    void press(float duration) { game_.tap_at(pick_place(), duration); }

    void drag() {
        const Vec2 from = pick_place();
        const Vec2 to = glm::clamp(from + Vec2(random_.in_sphere()) * 0.5f, 0.0f, 1.0f);
        game_.drag(from, to, random_.real(0.1f, 0.8f));
    }

    void press_with_two_fingers() {
        // Finger 1 stays down while `press` taps with finger 0.
        game_.touch(1, pick_place());
        press(random_.real(0.03f, 0.5f));
        game_.lift(1);
    }

    Driver& game_;
    Random random_;
};

}  // namespace

void monkey(Driver& game, float duration) {
    Random seeds = dice();  // a copy: the game's own draws stay as they would be
    // As the copy leaves the game's dice where they were, a second call could draw the same seed;
    // the time played sets the two apart.
    Monkey player(game, Random(seeds.integer(0, INT32_MAX) + static_cast<std::uint64_t>(game.elapsed() * 60)));
    // Checked between acts, so the last one may run past the end.
    for (const float end = game.elapsed() + duration; game.elapsed() < end;) player.act();
}
