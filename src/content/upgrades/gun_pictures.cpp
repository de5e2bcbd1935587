#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>

#include "content/guns/guns.h"
#include "content/upgrades/page_parts.h"
#include "platform/render/photo.h"

namespace upgrade_page {
namespace {

constexpr Vec2 picture_pixels{320, 160};
constexpr float field_of_view = 30;
constexpr float margin = 0.88f;  ///< of the picture that the gun may fill

/// The gun turned to lie along x, muzzle to the right, with its middle at the origin.
Mat4 lying_down(const GunModel& gun) {
    const Vec3 centre = gun.mesh->bounds.centre();
    const Mat4 turned = glm::mat4_cast(rotation_of({0, 90, 0}));
    return glm::translate(Mat4{1}, -Vec3(turned * Vec4(centre, 1))) * turned;
}

PhotoSet arrange(int number) {
    const GunModel& gun = gun_model(number);
    const Vec3 size = gun.mesh->bounds.size();
    const float spread = 2 * std::tan(glm::radians(field_of_view / 2));
    const float aspect = picture_pixels.x / picture_pixels.y;
    const float distance = std::max(size.z / (spread * aspect), size.y / spread) / margin;
    return {.items = {{gun.mesh, lying_down(gun), {}}},
            .eye = {0, 0, -distance},
            .target = {},
            .field_of_view = field_of_view};
}

}  // namespace

Picture gun_picture(int number) {
    static std::array<Picture, gun_count + 1> taken{};
    Picture& picture = taken.at(number);
    if (!picture) picture = pictures::photograph(picture_pixels, [number] { return arrange(number); });
    return picture;
}

}  // namespace upgrade_page
