/*
 * Runs an emitter past its duration and checks the count, place and end of its particles.
 */
#include "platform/render/emitter.h"

#include "platform/scene/scenes.h"
#include "support/support.h"

TEST(Emitter, ThrowsWhereItIsPlacedForItsDurationWithoutTheGamesDice) {
    // A copy, so equal next draws show that the emitter took none.
    Random untouched = dice();
    auto& emitter = scenes::create("Sparks").add<Emitter>();
    emitter.burst = 10;
    emitter.rate = 60;
    emitter.duration = 0.5f;
    emitter.life = {1, 1};
    emitter.object().set_position({0, 50, 0});

    run_seconds(0.8f);
    // 10 at once plus 60 * 0.5, all younger than 1.
    EXPECT_NEAR(emitter.particles().size(), 40, 1);
    for (const auto& particle : emitter.particles()) EXPECT_NEAR(particle.position.y, 50, 1);
    run_seconds(0.8f);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_EQ(dice().real(), untouched.real());
}
