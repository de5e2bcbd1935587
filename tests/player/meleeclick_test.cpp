/*
 * Turns a needle past a zone and checks that a press counts only while the two overlap, and what a
 * hit pays. The fixture puts the tip, which carries Meleecheck, above the pivot and all zones to
 * the right of it. Each test makes a new offer, lets the needle run for some frames and then calls
 * Checkstatus().
 */
#include "player/meleeclick.h"

#include "flow/uicontrol.h"
#include "platform/device/settings.h"
#include "platform/physics/flat_collider.h"
#include "platform/scene/scenes.h"
#include "shops/meleepage.h"
#include "support/support.h"

namespace {

List<Vec2> square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

/// The needle starts upright, and every zone lies a quarter turn on.
class MeleeDial : public testing::Test {
protected:
    MeleeDial() {
        scenes::assemble([&] {
            prompt = scenes::create("Prompt");
            Object& needle = prompt->add_child("Rotateparent");
            dial = needle.add<Meleeclick>();
            Object& tip = needle.add_child("Tip", axis::up);
            tip.add<FlatCollider>(square(0.02f));
            tip.add<Meleecheck>();
            for (int i = 0; i < 4; ++i) {
                Object& zone = prompt->add_child("Yellow" + std::to_string(i), axis::right);
                zone.add<FlatCollider>(square(0.25f));
                dial->Allyellows.push_back(zone);
            }
        });
    }

    // Switching the prompt off and on makes a new offer. The needle is set upright in between, so
    // `frames` alone decides where it stands at the press.
    void offer_and_press_after(int frames) {
        prompt->set_active(false);
        run_frames(1);
        dial->object().set_local_angles({});
        prompt->set_active(true);
        run_frames(frames);
        dial->Checkstatus();
    }

    Ref<Object> prompt;
    Ref<Meleeclick> dial;
};

TEST_F(MeleeDial, OnlyAPressOnTheZoneCounts) {
    // Five frames are too early, 30 too late and 16 on the zone. The last miss shows that an
    // earlier hit does not carry over.
    const std::pair<int, bool> presses[] = {{5, false}, {30, false}, {16, true}, {5, false}};
    for (const auto& [frames, hit] : presses) {
        offer_and_press_after(frames);
        EXPECT_EQ(dial->Ismeleenow, hit) << frames;
    }
    EXPECT_EQ(settings::get_int("Totalsilentkills"), 1);
}

TEST_F(MeleeDial, ABoughtWeaponPaysForThreeTakeDowns) {
    Meleepage::Meleecountselected = 4;
    // The first three hits add 400 each. The fourth adds 100, and the selection falls back to 1.
    for (float bonus : {400.f, 800.f, 1200.f, 1300.f}) {
        offer_and_press_after(16);
        EXPECT_EQ(UIcontrol::Extrabonus, bonus);
    }
    EXPECT_EQ(Meleepage::Meleecountselected, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dial->Allyellows[i]->active(), i == 3);
}

}  // namespace
