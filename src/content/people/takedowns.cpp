/*
 * Builds seven scenes for two figures and hands them out by number. A scene is a list of beats
 * that pair the player's pose with the soldier's, so one time governs both and a blow stands
 * beside its effect. from() splits the list into two tracks, moves each figure from its own frame
 * onto the stage and makes a clip of each. Reach has to be worked out across the two frames: the
 * soldier stands at z 1 for the player, and once he has turned, his own +z points back at the
 * player.
 */
#include "content/people/takedowns.h"

#include <array>
#include <stdexcept>

#include "content/people/stances.h"

namespace {

/// Where the two start on the stage.
const Vec3 player_spot{0, 0, -0.45f};
// The 1 m between the spots is built into the player's poses. A hand at z 0.98 in his frame is at
// stage z 0.53, 2 cm short of the soldier, so moving one spot alone makes the reaching hands miss.
const Vec3 enemy_spot{0, 0, 0.55f};

/// One moment of a take-down: both poses, each in its figure's own frame.
struct Beat {
    // In seconds from the start of the scene. Nothing here sorts the beats, so they have to be
    // listed in rising order.
    float time;
    Pose player, enemy;
    // The scenes that turn him go to -180 through -80 or -90, which settles the side he turns by.
    // A beat that leaves this out gets 0, so once he has turned, each later beat must repeat it.
    float enemy_heading = 0;  ///< 180 when he has turned to face the player
};

// The player's poses. He starts 1 m behind the soldier, who is at z 1 in his frame.

/// Creeping in, low, the weapon ready in his right hand.
Pose stalking(Hand weapon) {
    return {.hips = {0, 0.8f, 0},
            .pelvis = {14, 0, 0},
            .chest = {22, 0, 0},
            .head = {-14, 0, 0},
            .left_foot = {{-0.15f, 0, 0.22f}, -6},
            .right_foot = {{0.15f, 0, -0.2f}, 10, 20},
            .left = {{-0.26f, 1.0f, 0.3f}},
            .right = weapon};
}

/// Standing at the soldier's back.
Pose close_behind(float z = 0.42f) {
    // Feet and hands are written relative to z, so another z moves the whole stance without
    // distorting it. At the default the hips are 0.58 m from the soldier's centre.
    return {.hips = {0, 0.93f, z},
            .pelvis = {8, 0, 0},
            .chest = {12, 0, 0},
            .head = {6, 0, 0},
            .left_foot = {{-0.15f, 0, z + 0.2f}, -6},
            .right_foot = {{0.16f, 0, z - 0.22f}, 12, 12},
            .left = {{-0.3f, 1.0f, z + 0.1f}},
            .right = {{0.3f, 0.95f, z}}};
}

/// At rest afterwards, the weapon down at his side.
Pose standing_over(float z, Hand weapon) {
    // The free hand follows z, but the weapon hand stays where the caller put it in the player's
    // frame.
    Pose pose = close_behind(z).with_right(weapon).looking({25, 0, 0});
    pose.chest = {16, 0, 0};
    pose.left = {{-0.28f, 0.88f, z + 0.05f}};
    return pose;
}

// The soldier's poses, in his own frame.

Pose on_guard() { return stance::at_ease(); }

/// Struck, his gun slipping from his grip.
Pose loose_hands(Pose pose, float height) {
    // The height is measured from the ground, not from the hips, so each caller passes one that
    // suits its pose: 0.35 on the knees, 0.6 sagging, 1.2 when struck upright.
    pose.support = 0;
    pose.left = {{-0.3f, height, 0.12f}};
    pose.right = holding({0.3f, height, 0.2f}, {70, 0, 15});
    return pose;
}

// Chest and head are replaced, not added to, so the arch of the back does not depend on what
// on_guard holds there.
Pose jerked_back() {
    Pose pose = on_guard().shifted({0, 0.02f, -0.05f});
    pose.chest = {-14, 4, 0};
    pose.head = {-28, 0, 0};
    return pose;
}

Pose sagging() {
    Pose pose = loose_hands(on_guard().shifted({0, -0.22f, 0.02f}), 0.6f);
    pose.pelvis = {18, 0, 0};
    pose.chest = {34, 0, 0};
    pose.head = {30, 0, 0};
    pose.left_foot = {{-0.16f, 0, 0.18f}, -8};
    pose.right_foot = {{0.16f, 0, 0.1f}, 8, 20};
    return pose;
}

Pose kneeling_slumped() { return loose_hands(stance::on_both_knees().twisted({28, 0, 0}).looking({40, 0, 0}), 0.35f); }

// Unlike loose_hands, this places the hands from the hips, which lets it serve a standing and a
// kneeling man alike. The hips are read here, so a shift of the body belongs before the call.
Pose hands_to_throat(Pose pose) {
    pose.support = 0;
    pose.left = {{-0.06f, pose.hips.y + 0.52f, pose.hips.z + 0.2f}};
    pose.right = holding({0.07f, pose.hips.y + 0.5f, pose.hips.z + 0.22f}, {80, -40, 0});
    return pose;
}

Pose fallen_forward(float z = 0) { return stance::on_face().shifted({0, 0, z}); }
// For a figure turned by -180 a negative z leads away from the player: fallen_back(-0.45f) then
// puts the soldier at stage z 0.55 + 0.45 = 1.0.
Pose fallen_back(float z = 0) { return stance::on_back().shifted({0, 0, z}); }

// The weapons, as the right hand holds them.

Hand blade_low() { return holding({0.26f, 0.92f, 0.25f}, {-25, 0, 0}); }
Hand blade_down() { return holding({0.3f, 0.82f, 0.3f}, {60, 0, 0}); }

Motion player_track(const std::vector<Beat>& beats) {
    Motion keys;
    for (const Beat& beat : beats) keys.push_back({beat.time, beat.player.placed(player_spot)});
    return keys;
}

Motion enemy_track(const std::vector<Beat>& beats) {
    Motion keys;
    for (const Beat& beat : beats) keys.push_back({beat.time, beat.enemy.placed(enemy_spot, beat.enemy_heading)});
    return keys;
}

// Both tracks come from one list and so have the same times, which keeps the figures in step when
// their clips start together.
TakedownClips from(const std::vector<Beat>& beats) {
    return {play_once(player_track(beats)), play_once(enemy_track(beats))};
}

/// He grabs the soldier, who throws him off and turns his gun on him.
TakedownClips failed() {
    Pose grab = close_behind(0.3f).with_left({{-0.1f, 1.55f, 0.85f}});
    Pose reeling = close_behind(0.05f).twisted({-18, 0, 0}).looking({-30, 0, 0});
    reeling.left = {{-0.45f, 1.35f, 0.1f}};
    reeling.right = {{0.45f, 1.3f, 0.05f}};
    // Written for the soldier after his turn, when his z 0.45 points at the player: the gun hand
    // is then at stage z 0.55 - 0.45 = 0.1.
    Pose shove = on_guard().twisted({0, -25, 0}).with_right(holding({0.05f, 1.45f, 0.45f}, {-70, 0, 0}));
    shove.support = 1;
    const Pose covering = stance::aiming().twisted({28, 0, 0}).shifted({0, 0, -0.15f});
    return from({
        {0, stalking(blade_low()), on_guard()},
        {0.55f, grab, on_guard().looking({0, -60, 0})},
        {0.8f, grab, on_guard().twisted({0, -60, 0}), -80},
        {1.0f, reeling, shove, -180},
        {1.35f, reeling.shifted({0, -0.1f, -0.15f}), shove.twisted({10, 0, 0}), -180},
        {1.8f, fallen_back(-0.1f), covering, -180},
        {2.3f, fallen_back(-0.1f).looking({-70, 0, 0}), covering, -180},
        {4, fallen_back(-0.1f).looking({-75, 10, 0}), covering.twisted({0, 4, 0}), -180},
    });
}

/// A hand over his mouth and the knife in his back.
TakedownClips knife() {
    const Pose grab = close_behind().with_left({{-0.04f, 1.58f, 0.98f}});
    const Pose drawn = grab.with_right(holding({0.32f, 1.12f, 0.15f}, {-10, -10, 0}));
    // with_right comes after twisted, so the knife hand is exactly where it is written, at z 0.78,
    // 0.22 m behind the soldier's centre. A twist applied later could carry it off the mark.
    const Pose stab = grab.twisted({6, -8, 0}).with_right(holding({0.1f, 1.22f, 0.78f}, {0, -12, 0}));
    Pose lowering = close_behind(0.5f).shifted({0, -0.25f, 0}).twisted({22, 0, 0});
    lowering.left = {{-0.08f, 1.0f, 1.0f}};
    lowering.right = holding({0.3f, 0.85f, 0.55f}, {-10, 0, 0});
    // The knife leaves the way it came, by drawn again but 10 cm lower, as the soldier sags. His
    // last pose is given twice so that he lies still while the player's head moves.
    return from({
        {0, stalking(blade_low()), on_guard()},
        {0.5f, grab.with_right(blade_low()), on_guard()},
        {0.75f, drawn, jerked_back()},
        {1.0f, stab, jerked_back().twisted({-6, 0, 0})},
        {1.5f, stab.shifted({0, -0.03f, 0}), jerked_back().shifted({0, -0.05f, 0})},
        {1.85f, drawn.shifted({0, -0.1f, 0}), sagging()},
        {2.5f, lowering, kneeling_slumped()},
        {3.3f, standing_over(0.4f, blade_down()), fallen_forward(0.1f)},
        {4.5f, standing_over(0.4f, blade_down()).looking({30, 6, 0}), fallen_forward(0.1f)},
    });
}

/// His head pulled back and the blade drawn across his throat.
TakedownClips machete() {
    const Pose hold = close_behind().with_left({{-0.05f, 1.72f, 0.92f}});
    const Pose set = hold.with_right(holding({-0.2f, 1.5f, 1.02f}, {0, -95, 0}));
    // From set to cut the hand crosses from x -0.2 to 0.42, which is 0.62 m in the 0.3 s between
    // their beats.
    const Pose cut = hold.twisted({0, 18, 0}).with_right(holding({0.42f, 1.45f, 0.85f}, {0, -80, 0}));
    return from({
        {0, stalking(blade_low()), on_guard()},
        {0.5f, hold.with_right(blade_low()), jerked_back()},
        {0.85f, set, jerked_back()},
        {1.15f, cut, jerked_back().twisted({0, 10, 0})},
        {1.6f, close_behind(0.2f).with_right(blade_down()), hands_to_throat(on_guard().shifted({0, -0.05f, 0.12f}))},
        {2.4f, standing_over(0.2f, blade_down()), hands_to_throat(stance::on_both_knees().twisted({20, 0, 0}))},
        {3.1f, standing_over(0.25f, blade_down()), fallen_forward(0.05f)},
        {4, standing_over(0.25f, blade_down()).looking({30, -8, 0}), fallen_forward(0.05f)},
    });
}

/// One chop down into his shoulder.
TakedownClips hatchet() {
    Pose raised = close_behind(0.3f).with_right(holding({0.22f, 1.95f, 0.35f}, {-150, 0, 0}));
    raised.chest = {-6, 0, 0};
    raised.left = {{-0.2f, 1.3f, 0.75f}};
    Pose chop = close_behind(0.35f).twisted({24, -6, 0}).with_right(holding({0.08f, 1.38f, 0.82f}, {55, 0, 0}));
    chop.left = {{-0.3f, 1.0f, 0.5f}};
    Pose struck = sagging();
    struck.head = {50, 0, 0};
    // The soldier's head goes down in the same beat in which the chop lands; a beat later he would
    // seem to react late.
    return from({
        {0, stalking(blade_low()), on_guard()},
        {0.55f, raised, on_guard().looking({0, 40, 0})},
        {0.8f, chop, on_guard().twisted({14, 0, 0}).looking({40, 0, 0})},
        {1.15f, chop.shifted({0, -0.05f, 0}), struck},
        {1.7f, standing_over(0.3f, blade_down()), kneeling_slumped()},
        {2.4f, standing_over(0.3f, blade_down()), fallen_forward(0.05f)},
        {4, standing_over(0.3f, blade_down()).looking({28, 10, 0}), fallen_forward(0.05f)},
    });
}

/// A tap on the shoulder; he turns into the swing, and gets a second blow on the ground.
TakedownClips baton() {
    // The beat before this pose holds the hand 5 cm higher and 3 cm further back, so the step from
    // 0.7 to 0.9 s is the tap itself.
    const Pose tap = close_behind(0.3f).with_left({{-0.22f, 1.45f, 0.88f}}).with_right(blade_down());
    Pose wound = close_behind(0.2f).twisted({0, 40, 0}).with_right(holding({0.5f, 1.75f, 0.05f}, {-120, 70, 0}));
    wound.left = {{-0.35f, 1.2f, 0.45f}};
    Pose swing = close_behind(0.3f).twisted({8, -45, 0}).with_right(holding({-0.35f, 1.5f, 0.75f}, {0, -85, 0}));
    swing.left = {{-0.4f, 1.05f, 0.1f}};
    Pose over = close_behind(0.75f).with_right(holding({0.3f, 1.9f, 0.6f}, {-140, 0, 0})).looking({40, 0, 0});
    Pose blow = close_behind(0.8f).twisted({40, 0, 0}).with_right(holding({0.12f, 0.55f, 1.35f}, {70, 0, 0}));
    blow.left = {{-0.3f, 0.8f, 1.0f}};
    const Pose facing = on_guard().looking({0, 10, 0});
    // loose_hands sets both hands, so the left one can be flung out only after it.
    Pose hit = loose_hands(on_guard().twisted({-8, 45, 0}).looking({-10, 50, 25}), 1.2f);
    hit.left = {{-0.5f, 1.25f, 0.1f}};
    return from({
        {0, stalking(blade_down()), on_guard()},
        {0.7f, tap.with_left({{-0.22f, 1.5f, 0.85f}}), on_guard()},
        {0.9f, tap, on_guard()},
        {1.3f, tap, on_guard().looking({0, -70, 0})},
        {1.8f, wound, on_guard().twisted({0, -50, 0}), -90},
        {2.3f, wound, facing, -180},
        {2.6f, swing, hit, -180},
        {3.2f, swing.twisted({0, -10, 0}), hit.shifted({0.05f, -0.2f, -0.35f}), -180},
        {3.9f, standing_over(0.45f, blade_down()), fallen_back(-0.45f), -180},
        {4.7f, over, fallen_back(-0.45f).looking({-80, 20, 0}), -180},
        {5.05f, blow, fallen_back(-0.45f).looking({-100, 0, 0}), -180},
        {5.7f, standing_over(0.75f, blade_down()), fallen_back(-0.45f), -180},
        {7, standing_over(0.75f, blade_down()).looking({35, 5, 0}), fallen_back(-0.45f), -180},
    });
}

/// From his side: a slash across the chest, then the point.
TakedownClips sword() {
    // In the player's frame, 0.55 m to the soldier's right and half way to him. The attacking
    // poses are shifted before with_right, so their blade positions are final and do not have this
    // added.
    const Vec3 aside{0.55f, 0, 0.5f};
    Pose ready =
        close_behind(0).shifted(aside).twisted({0, -40, 0}).with_right(holding({0.95f, 1.6f, 0.3f}, {-60, 120, 0}));
    Pose slash =
        close_behind(0).shifted(aside).twisted({10, -70, 0}).with_right(holding({-0.15f, 1.25f, 1.2f}, {10, -60, 0}));
    slash.left = {{0.3f, 1.05f, 0.25f}};
    Pose lunge =
        close_behind(0.1f).shifted(aside).twisted({15, -60, 0}).with_right(holding({0.25f, 1.25f, 1.05f}, {0, -70, 0}));
    lunge.left = {{0.45f, 1.0f, 0.2f}};
    Pose cut = loose_hands(on_guard().twisted({-10, 35, 0}).looking({-20, 40, 0}), 1.1f);
    Pose pierced = jerked_back().twisted({0, 30, 0});
    pierced = loose_hands(pierced, 1.0f);
    // From 2.0 s on each of the soldier's poses carries x -0.15, away from the player's side. A
    // pose without it would make him slide back towards the player.
    return from({
        {0, stalking(blade_low()), on_guard()},
        {0.7f, ready, on_guard()},
        {1.0f, ready, on_guard().looking({0, 65, 0})},
        {1.3f, slash, cut},
        {2.0f, slash.twisted({0, 10, 0}), cut.shifted({-0.15f, -0.05f, 0.1f})},
        {2.5f, ready, cut.shifted({-0.15f, -0.05f, 0.1f}).twisted({0, 15, 0})},
        {2.8f, lunge, pierced.shifted({-0.15f, 0, 0.1f})},
        {3.3f, lunge, pierced.shifted({-0.15f, -0.05f, 0.1f})},
        {3.9f, standing_over(0.2f, blade_down()).shifted(aside), kneeling_slumped().shifted({-0.15f, 0, 0.1f})},
        {4.7f, standing_over(0.2f, blade_down()).shifted(aside), fallen_forward(0.1f).shifted({-0.15f, 0, 0})},
        {6.5f, standing_over(0.2f, blade_down()).shifted(aside).looking({30, -25, 0}),
         fallen_forward(0.1f).shifted({-0.15f, 0, 0})},
    });
}

/// A swing from low behind that throws him onto his face.
TakedownClips sledgehammer() {
    const Hand low_back = holding({0.35f, 0.55f, -0.15f}, {135, 0, 0});
    Pose drawn = close_behind(0.3f).twisted({14, 35, 0}).with_right(low_back);
    drawn.left = {{0.15f, 0.6f, -0.05f}};
    Pose swung = close_behind(0.35f).twisted({-12, -10, 0}).with_right(holding({0.05f, 1.55f, 0.85f}, {-55, 0, 0}));
    swung.left = {{0.02f, 1.4f, 0.6f}};
    // The feet are set after the shift, so they hang 0.25 and 0.3 m off the ground as written.
    Pose flung = loose_hands(jerked_back(), 1.5f).shifted({0, 0.25f, 0.35f});
    flung.chest = {-40, 0, 0};
    flung.left_foot = {{-0.16f, 0.25f, 0.1f}, -8, 30};
    flung.right_foot = {{0.16f, 0.3f, -0.05f}, 8, 40};
    Pose resting = standing_over(0.4f, holding({0.3f, 1.55f, 0.25f}, {-150, 0, 0}));
    resting.right.firm = 1;
    // The soldier's shifts lead to his landing place: -0.05 in jerked_back, 0.35 in flung and 0.5
    // more at 1.55 s make 0.8, the z given to fallen_forward. Change one without the others and he
    // slides as he lands. The 4 cm lift at 2.15 s is a small bounce.
    return from({
        {0, stalking(holding({0.3f, 0.7f, 0.2f}, {60, 0, 0})), on_guard()},
        {0.7f, drawn, on_guard()},
        {0.95f, drawn, on_guard().looking({0, 50, 0})},
        {1.2f, swung, flung},
        {1.55f, swung.shifted({0, -0.05f, 0}), flung.shifted({0, 0.1f, 0.5f})},
        {2.0f, standing_over(0.4f, blade_down()), fallen_forward(0.8f)},
        {2.15f, standing_over(0.4f, blade_down()), fallen_forward(0.8f).shifted({0, 0.04f, 0})},
        {2.3f, standing_over(0.4f, blade_down()), fallen_forward(0.8f)},
        {3.2f, resting, fallen_forward(0.8f)},
        {5, resting.looking({30, 8, 0}), fallen_forward(0.8f)},
    });
}

}  // namespace

const TakedownClips& takedown_clips(int number) {
    // Built together on the first call and kept until the program ends, so the references handed
    // out stay valid. The position in the list is the take-down's number, so the order has to
    // match the numbering of the weapons.
    static const std::array<TakedownClips, takedown_count> clips{failed(), knife(), machete(),     hatchet(),
                                                                 baton(),  sword(), sledgehammer()};
    // The check has to come before the indexing, since operator[] of std::array is not required to
    // test its index.
    if (number < 0 || number >= takedown_count) throw std::out_of_range("no take-down " + std::to_string(number));
    return clips[number];
}
