/*
 * Runs small scenes frame by frame and checks what happened from a log of strings. Behaviours
 * append their object's name and an event to the shared log; a test advances time, then takes the
 * log and compares it, so the order of callbacks is checked along with their presence. Faults are
 * collected separately and taken in the same way.
 */
#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shared by all witnesses; a test that leaves entries here would pass them on to the next one that
// looks.
std::vector<std::string> events;

// Empties the log as it returns it, so a check sees just what happened since the last one.
std::vector<std::string> take_events() { return std::exchange(events, {}); }

class Witness : public Behaviour {
public:
    Ref<Object> partner;

    void note(const std::string& what) { events.push_back(object().name + " " + what); }
    void ping() { note("ping"); }
    void pong() { note("pong"); }
    void hurt(float amount) { note("hurt " + std::to_string(round_to_int(amount))); }
    // Faults when partner was never set, which the fault test relies on.
    void use_partner() { note(partner->name); }
    // A list of two has the indices 0 and 1, so index 2 is one past its end.
    void read_past_list() { note(List<std::string>(2)[2]); }

    // Notes 0 at its start and then one number per second of game time. It has no end of its own:
    // its host or its owner has to stop it.
    Routine count_seconds() {
        for (int second = 0;; ++second) {
            note(std::to_string(second));
            co_await seconds(1);
        }
    }

    // Switches its own object off while running. The code up to the next co_await still runs, but
    // "resumed" must never be noted.
    Routine switch_self_off() {
        object().set_active(false);
        note("still here");
        co_await next_frame();
        note("resumed");
    }

    // Maps message names to methods, with or without an argument. The table is static, so it is
    // built once and shared by all witnesses.
    const MessageTable& messages() const override {
        static const MessageTable table{{"Ping", &Witness::ping}, {"Hurt", &Witness::hurt}};
        return table;
    }
};

class LifeWitness : public Witness {
    // The text tells whether partner was already set when the object woke, which shows that waking
    // waits for the whole template.
    void on_create() override { note(partner ? "create wired" : "create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_frame() override { note("frame"); }
    void on_late_frame() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_remove() override { note("remove"); }
};

TEST(Life, ATemplateWakesWiredAndStartsJustBeforeItsFirstFrame) {
    Object& root = scenes::spawn({"a", [](Object& made) {
                                      auto& first = made.add<LifeWitness>();
                                      // Set after the behaviour was added, yet on_create must
                                      // already see it.
                                      first.partner = made.add_child("b");
                                      first.partner->add<LifeWitness>();
                                      made.add_child("off").add<LifeWitness>().set_enabled(false);
                                      made.add_child("asleep").add<LifeWitness>().object().set_active(false);
                                  }});
    // A disabled behaviour is created but not enabled; one on an inactive object hears nothing at
    // all, not even its removal later.
    EXPECT_THAT(take_events(),
                ElementsAre("a(Clone) create wired", "a(Clone) enable", "b create", "b enable", "off create"));

    root.name = "a";
    const Ref<Object> child = root.child("b");
    // Removal takes effect at the end of the frame, so the child is still there and both objects
    // get a full first frame before they are disabled.
    root.remove();
    EXPECT_TRUE(child);
    run_frames(1);
    EXPECT_THAT(take_events(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late", "a disable",
                                           "b disable", "a remove", "b remove", "off remove"));
    scenes::create("takes the freed slot");
    // The reference must read as empty even though a new object now occupies the place its target
    // had.
    EXPECT_FALSE(child);
}

TEST(Life, AFaultEndsOnlyItsCallbackAndNamesObjectAndBehaviour) {
    auto& witness = scenes::create("guard").add<Witness>();
    // Two calls that fault come before a plain one; the ping in the log proves that a fault
    // doesn't hold up the calls after it.
    for (const auto call : {&Witness::use_partner, &Witness::read_past_list, &Witness::ping}) witness.after(0, call);
    run_frames(1);
    const auto named = AllOf(HasSubstr("Witness"), HasSubstr("guard"));
    EXPECT_THAT(take_errors(), ElementsAre(named, named));
    EXPECT_THAT(take_events(), ElementsAre("guard ping"));
}

TEST(Scenes, ALoadKeepsOnlyWhatAskedToStayAndAnUnknownNameChangesNothing) {
    scenes::add("Next", [] { scenes::create("new"); });
    const Ref<Object> old = scenes::create("old"), kept = scenes::create("kept");
    kept->keep_across_scenes();

    scenes::load("Nowhere");
    // A background load takes over on the second frame, so after the first one the old scene must
    // still stand.
    scenes::load_in_background("Next");
    run_frames(1);
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_TRUE(old);
    run_frames(1);
    EXPECT_EQ(scenes::current(), "Next");
    EXPECT_TRUE(!old && kept && scenes::find("new"));
}

TEST(Scenes, AShutDownForgetsTheLoadedSceneAndTheLoadAskedFor) {
    scenes::add("Next", [] { scenes::create("new"); });
    scenes::load("Next");
    run_frames(1);
    scenes::load_in_background("Next");
    engine::shut_down();
    EXPECT_EQ(scenes::current(), "");  // a game started after this one waits for its own first scene
    // Two frames would have been enough for the background load to finish, as the test above
    // shows.
    run_frames(2);
    EXPECT_FALSE(scenes::find("new"));
}

TEST(Placement, FollowsTheParentAndSurvivesReparenting) {
    Object& parent = scenes::create("parent", {1, 0, 0});
    Object& child = parent.add_child("child", {0, 0, 1});
    EXPECT_TRUE(is_near(child.position(), {1, 0, 1}));
    parent.set_angles({0, 90, 0});
    parent.set_local_scale(Vec3(2));
    // Turning by 90 degrees about y sends the child's offset from +z to +x and the scale doubles
    // it: 1 + 2 * 1 = 3.
    EXPECT_TRUE(is_near(child.position(), {3, 0, 0}));

    // Leaving the parent keeps the place in the world, so the parent's turn and scale move into
    // the child's own values.
    child.set_parent(nullptr);
    EXPECT_TRUE(is_near(child.position(), {3, 0, 0}));
    EXPECT_TRUE(is_near(child.forward(), axis::right));
    EXPECT_TRUE(is_near(child.local_scale(), Vec3(2)));

    child.set_angles({-10, 200, -30});
    // Angles are read back between 0 and 360: -10 becomes 350 and -30 becomes 330.
    EXPECT_TRUE(is_near(child.angles(), {350, 200, 330}));
    child.look_at({3, -1, 1});
    // The target lies one down and one ahead, so a positive x angle looks down.
    EXPECT_TRUE(is_near(child.angles(), {45, 0, 0}));
}

TEST(TimedCalls, RunByTimeThenPostingInGameTimeEvenWhileInactive) {
    auto& witness = scenes::create("w").add<Witness>();
    witness.after(0.1f, &Witness::pong);
    witness.every(0.1f, 0.5f, &Witness::ping);
    witness.object().set_active(false);
    game_time::set_scale(0.5f);
    // At half speed, 0.1 of game time takes 0.2 real seconds, which the twelfth frame reaches and
    // the eleventh doesn't. Both calls fall due together, so they run in the order they were
    // posted.
    run_frames(11);
    EXPECT_THAT(take_events(), IsEmpty());
    run_frames(1);
    EXPECT_THAT(take_events(), ElementsAre("w pong", "w ping"));

    witness.after(0.2f, &Witness::pong);
    witness.after(0.3f, &Witness::pong);
    // Cancels both waiting pongs but not the repeating ping. Two real seconds are one of game
    // time, from 0.1 to 1.1, so pings run at 0.6 and 1.1.
    witness.cancel(&Witness::pong);
    run_seconds(2);
    EXPECT_THAT(take_events(), ElementsAre("w ping", "w ping"));
    witness.object().remove();
    run_seconds(2);
    EXPECT_THAT(take_events(), IsEmpty());
}

TEST(Routines, WaitInGameTimeAndEndWithDeactivationOrTheirOwner) {
    auto& host = scenes::create("host").add<Witness>();
    auto& other = scenes::create("other").add<Witness>();
    host.run(host.count_seconds());
    // The host runs a routine that belongs to the other object. Removing that object at 0.5 ends
    // it before its "1", while the host's own counter goes on.
    host.run(other.count_seconds());
    other.object().remove(0.5f);
    run_seconds(1);
    EXPECT_THAT(take_events(), ElementsAre("host 0", "other 0", "host 1"));

    host.run(host.switch_self_off());
    host.object().set_active(true);
    run_seconds(2);
    // No "host 2" either: switching the host off ended its counter too, and switching it on again
    // revived neither routine.
    EXPECT_THAT(take_events(), ElementsAre("host still here"));
}

TEST(Messages, ReachTheObjectItsParentsOrItsChildren) {
    Object& top = scenes::create("top");
    Object& middle = top.add_child("middle");
    // Disabled behaviours still receive messages, so all three witnesses stay off here.
    for (Object* object : {&top, &middle, &middle.add_child("bottom")}) object->add<Witness>().set_enabled(false);

    middle.send("Ping");
    middle.send_up({"Hurt", 5.0f});
    middle.send_down("Ping");
    // Both directions begin with the sender itself and then move outwards.
    EXPECT_THAT(take_events(), ElementsAre("middle ping", "middle hurt 5", "top hurt 5", "middle ping", "bottom ping"));

    middle.send_up("Unknown");
    middle.send_down("Unknown");
    // Two sends without a receiver leave a single error.
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("no receiver")));
}

}  // namespace
