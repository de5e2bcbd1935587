/*
 * Supplies the pictures of the result scene: photographs of people, guns and a bomb, and stored
 * images fetched by name. The photographs go through one helper that places a camera so that the
 * whole mesh fits the picture. The lists are read by position, so the order of their entries is
 * part of their meaning. Objective pictures are taken once per kind of subject and then shared
 * between the mission slots that repeat it.
 */
#include <algorithm>
#include <array>

#include "content/guns/guns.h"
#include "content/people/figure.h"
#include "content/people/machines.h"
#include "content/results/result_parts.h"
#include "platform/render/photo.h"

namespace results_art {
namespace {

constexpr float lens = 20;  ///< degrees from top to bottom: long, so that little is foreshortened

/// A photograph of one mesh from `direction`, filling the picture but for a margin.
Picture framed(Vec2 pixels, Mesh mesh, Vec3 direction, Mat4 matrix = Mat4(1), float margin = 1.08f) {
    // The lambda copies the arguments, so it holds no reference to this call's locals.
    return pictures::photograph(pixels, [=] {
        const Bounds box = mesh->bounds.transformed(matrix);
        const Vec3 centre = (box.min + box.max) / 2.0f;
        const Vec3 forward = glm::normalize(direction);
        // `direction` points from the camera to the subject. It must be neither zero nor parallel
        // to the up axis, or normalizing a zero vector here would spoil the whole view with NaNs.
        const Vec3 right = glm::normalize(glm::cross(axis::up, forward));
        const Vec3 up = glm::cross(forward, right);
        float half_width = 0, half_height = 0, half_depth = 0;
        // The three bits of `corner` choose min or max on x, y and z: corner 5 takes max x, min y,
        // max z. Measuring all eight along the camera's own axes gives the right extents for a
        // slanted view too.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            half_width = std::max(half_width, std::abs(glm::dot(point - centre, right)));
            half_height = std::max(half_height, std::abs(glm::dot(point - centre, up)));
            half_depth = std::max(half_depth, std::abs(glm::dot(point - centre, forward)));
        }
        const float spread = std::tan(glm::radians(lens) / 2);
        // Takes the larger of the distances that fit the height and the width, then adds half the
        // depth so that the near side fits as well. For a 640 by 200 picture with half extents 0.5
        // by 0.1, height needs about 0.57 and width about 0.89, so width decides; with the margin
        // that gives 0.96 plus the depth.
        const float distance =
            std::max(half_height / spread, half_width / (spread * pixels.x / pixels.y)) * margin + half_depth;
        return PhotoSet{.items = {{mesh, matrix, rgb(0xffffff)}},
                        .eye = centre - forward * distance,
                        .target = centre,
                        .field_of_view = lens};
    });
}

/// Who or what a mission is about.
enum class Subject { rifleman, raider, heavy, boss, boss_aiming, hostage, bomb };

/// By mission slot: the first level of each is the slot's number plus one.
constexpr std::array<Subject, 25> subjects{
    Subject::rifleman, Subject::raider,   Subject::heavy,       Subject::boss,     Subject::hostage,
    Subject::rifleman, Subject::bomb,     Subject::heavy,       Subject::hostage,  Subject::raider,
    Subject::raider,   Subject::rifleman, Subject::boss_aiming, Subject::hostage,  Subject::boss,
    Subject::bomb,     Subject::boss,     Subject::heavy,       Subject::rifleman, Subject::heavy,
    Subject::bomb,     Subject::raider,   Subject::bomb,        Subject::hostage,  Subject::boss_aiming,
};

/// Seen from the front and a little to his left, as in a file photograph.
constexpr Vec3 portrait_view{0.35f, -0.08f, -1};

// Pairs each subject with an outfit, a pose and, for those that are armed, a gun. The figures
// share one view, so their portraits match.
Picture portrait(Subject subject) {
    constexpr Vec2 pixels{360, 420};
    const Mesh rifle = enemy_rifle().mesh;
    switch (subject) {
        case Subject::rifleman:
            return framed(pixels, statue(Outfit::rifleman, showpiece::aiming(), 0, rifle), portrait_view);
        case Subject::raider:
            return framed(pixels, statue(Outfit::raider, showpiece::at_ease(), 0, rifle), portrait_view);
        case Subject::heavy:
            return framed(pixels, statue(Outfit::heavy, showpiece::aiming(), 0, gun_model(5).mesh), portrait_view);
        case Subject::boss: return framed(pixels, statue(Outfit::boss, showpiece::at_ease(), 0), portrait_view);
        case Subject::boss_aiming:
            return framed(pixels, statue(Outfit::boss, showpiece::aiming(), 0, gun_model(4).mesh), portrait_view);
        case Subject::hostage:
            return framed(pixels, statue(Outfit::hostage, clip_of(hostage_machine(), "Hostage_Idle"), 0),
                          portrait_view);
        // Seen from higher up, and with a margin of 1.5 so that it fills less of the picture than
        // a figure does.
        case Subject::bomb: return framed(pixels, bomb_mesh(), {0.5f, -0.6f, -1}, Mat4(1), 1.5f);
    }
    // Each enumerator returns above, so this serves only a value outside the enum.
    return {};
}

}  // namespace

List<Picture> objective_pictures() {
    // One place per Subject, indexed by the enum's value. Adding a subject means enlarging this
    // array, or the index would run past its end.
    std::array<Picture, 7> taken{};
    List<Picture> slots;
    for (const Subject subject : subjects) {
        Picture& picture = taken[static_cast<int>(subject)];
        // The first slot of a kind takes the photograph and later ones reuse it: slot 0 takes the
        // rifleman, slots 5, 11 and 18 share it.
        if (!picture) picture = portrait(subject);
        slots.push_back(picture);
    }
    return slots;
}

// Turns the camera to the other side of the gun instead of mirroring the picture. The 3.2 to 1
// shape nearly matches the victory overlay's gun size of 2.3 by 0.72.
Picture gun_side(int number, bool muzzle_right) {
    return framed({640, 200}, gun_model(number).mesh, muzzle_right ? -axis::right : axis::right);
}

List<Picture> stamps() {
    return {pictures::named("result_stamp_eliminated"), pictures::named("result_stamp_rescued"),
            pictures::named("result_stamp_defused"), pictures::named("result_stamp_destroyed")};
}

List<Picture> theme_views() {
    // Fills both slot 0 and slot 1. Dropping the repeat would shift each later place by one, so
    // that theme 2 would no longer give the desert.
    const Picture harbour = pictures::named("title_harbour");
    // The tutorials and the shipyard share the harbour.
    return {harbour,
            harbour,
            pictures::named("result_desert"),
            pictures::named("result_snow"),
            pictures::named("result_city"),
            pictures::named("result_jungle")};
}

}  // namespace results_art
