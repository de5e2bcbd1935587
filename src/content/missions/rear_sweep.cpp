/*
 * Builds a trigger box without a model that keeps its place behind the player by copying his
 * position each frame, but not his rotation.
 */
#include "content/missions/rear_sweep.h"

#include "enemies/enemy_triggers.h"
#include "flow/game_layers.h"
#include "platform/physics/collider.h"
#include "player/player.h"

namespace {

const Vec3 size{90, 24, 12};
constexpr float gap_behind_player = 0.7f;

/// Follows without turning, as a child of the player would.
class TrailsPlayer : public Behaviour {
    void on_frame() override {
        if (Player::Mee) object().set_position(Player::Mee->object().position());
    }
};

}  // namespace

void add_rear_sweep(Object& layout) {
    Object& sweep = layout.add_child("Rearsweep", {0, -100, 0});
    sweep.layer = layer::markers;
    // The centre lies 0.7 + 12 / 2 = 6.7 behind him, so the near face stays 0.7 clear of his
    // position.
    sweep.add<BoxCollider>(size, Vec3{0, 0, -gap_behind_player - size.z / 2}).set_trigger(true);
    sweep.add<Aicheckpos>();
    sweep.add<TrailsPlayer>();
}
