/*
 * Checks the gun models against their stated muzzle points, and the shared effects for switching
 * off or removing themselves after use.
 */
#include "content/guns/guns.h"

#include "content/effects/effects.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "support/support.h"

TEST(GunModels, EndAtTheirMuzzleAndReachTheShoulder) {
    for (int number = 1; number <= gun_count; ++number) {
        const GunModel& gun = gun_model(number);
        SCOPED_TRACE(gun.name);
        EXPECT_NEAR(gun.mesh->bounds.max.z, gun.muzzle.z, 0.005f);
        // Allows the rear end of each gun to lie between -0.31 and -0.25.
        EXPECT_NEAR(gun.mesh->bounds.min.z, -0.28f, 0.03f);
    }
}

TEST(SharedEffects, SwitchThemselvesOffEachTimeTheyAreUsed) {
    Object& holder = scenes::create("Holder");
    for (const Template& recipe : {effects::muzzle_flash(), effects::sparks(), effects::dust(), effects::splinters(),
                                   effects::hit_puff(), effects::explosion()}) {
        Object& effect = effects::add(holder, recipe);
        // The second round shows that an effect can be switched on again and still ends by itself
        // within two seconds.
        for (int use = 0; use < 2; ++use) {
            effect.set_active(true);
            run_frames(1);
            EXPECT_TRUE(effect.active()) << recipe.name;
            run_seconds(2);
            EXPECT_FALSE(effect.active()) << recipe.name;
        }
    }
}

TEST(SharedEffects, MarksAndSingleUsesLeaveNothingBehind) {
    const int before = scenes::object_count();
    scenes::spawn(effects::bullet_mark());
    scenes::spawn(effects::single_use(effects::explosion()));
    run_seconds(15);
    // Compares the object count, so an effect that was merely switched off would fail.
    EXPECT_EQ(scenes::object_count(), before);
}
