/*
 * Sets soldiers with rifles along a road, each walking to and fro between two spots. `add_patrol`
 * builds the figure and its agent and fills in a `Sentry`, which from then on swaps its two ends
 * whenever it comes near its goal.
 */
#include "playtest/patrol.h"

#include "content/guns/guns.h"
#include "content/people/people.h"
#include "content/places/site.h"
#include "platform/anim/animator.h"
#include "platform/nav/agent.h"
#include "platform/render/model.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"

namespace {

constexpr int soldier_count = 12;
constexpr float walking_speed = 1.3f;
constexpr float root_height = 1;
/// Wide enough for one who finds his goal taken by cover or by a comrade.
constexpr float turning_distance = 1.5f;

/// Walks between where he starts and `goal`.
class Sentry : public Behaviour {
public:
    Ref<Animator> body;
    Ref<Agent> agent;
    const char* gait = "";
    Vec3 goal{};

private:
    void on_start() override {
        home_ = object().position();
        body->play(gait);
        agent->set_destination(goal);
    }
    void on_frame() override {
        if (glm::distance(object().position(), goal) > turning_distance) return;
        // `home_` holds the end he came from, so after the swap he heads back there.
        std::swap(goal, home_);
        agent->set_destination(goal);
    }

    Vec3 home_{};
};

}  // namespace

void add_patrol(Site& site) {
    for (int i = 0; i < soldier_count; ++i) {
        // For i = 5, x is -1 and z is 21, so he walks from (-1, 21) to (1, 30). Even numbers start
        // at the far end instead.
        const float x = float(i % 4) * 2 - 3, z = 6 + 3 * float(i);
        Spot from{x, z}, to{-x, z + 9};
        if (i % 2 == 0) std::swap(from, to);
        site.walkable(from);
        site.walkable(to);

        Object& root = scenes::create("Sentry", site.world(from, root_height));
        const SoldierFigure figure = add_soldier_figure(root, enemy_outfits[i % 3]);
        figure.gun_hand->add_child("Rifle").add<Model>(enemy_rifle().mesh);
        auto& sentry = root.add<Sentry>();
        // `on_start` reads these fields, so they have to be set before it runs.
        sentry.body = figure.body;
        sentry.agent = &root.add<Agent>();
        sentry.agent->speed = walking_speed;
        sentry.gait = i % 4 == 3 ? "AI_Walk2" : "AI_Walk1";
        sentry.goal = site.world(to, root_height);
    }
}
