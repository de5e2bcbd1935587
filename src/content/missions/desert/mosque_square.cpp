#include "content/enemies/soldiers.h"
#include "content/missions/layout.h"
#include "content/missions/mission.h"
#include "content/places/desert/sites.h"
#include "content/places/props.h"
#include "flow/instantiateplayers.h"

namespace {

void plan(Mission& m) {
    desert::dress_mosque_square(m);
    m.start({0, -1.6f}, props::sandbags);

    m.hideouts({{-4, 29}, {5, 36, -10}, {-9, 40}, {9.5f, 28, -15}, {11, 46, -20}, {-6, 51}, {4, 54}, {-11, 58, 15}});
    // The storehouse roof, turned to the perch.
    m.hideouts({{-20.5f, 24, -35}, {-20.5f, 35, -30}});
    m.guard({-2.5f, 34.5f, 160});
    m.guard({9, 25.5f, 200}, soldier_template(Outfit::raider));
    m.patrol({-7, 45, 180}, {5, 50});
    m.guard({12, 41, 230});
    m.post({-20.5f, 29.5f, -32}, {}, props::sandbags);
    m.post({8, 57}, soldier_template(Outfit::heavy), props::sandbags);
    // His men come in from the side streets behind the storehouse and the cafe, out of sight of the perch for the
    // length of the lane, so that each few who fall leave the square quiet for a while; he comes the same way.
    m.spawn_points({{-43, 42}, {44, 54}});
    m.boss("Harun Salek");
    m.flight({{30, 24, 10}, {14, 15, -9}}, {0, 3, 45});
}

}  // namespace

extern const Layout mosque_square{
    .number = 4,
    .theme = 2,
    .objective = Objective::target,
    .title = "The mosque square",
    .kill_text = "Draw the arms dealer out and shoot him from the roof",
    .find_text = "He hides until his guards fall; they hold the square and a roof, and more come up the side streets",
    .plan = plan,
};
