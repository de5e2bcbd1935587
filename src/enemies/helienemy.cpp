/*
 * Holds its object at the seat's position frame by frame and, when disabled, sends the helicopter
 * away through Helimove; an absent seat, helicopter or Helimove is simply skipped.
 */
#include "enemies/helienemy.h"

#include "enemies/helimove.h"

namespace {

Ref<Helimove> pilot_of(Ref<Object> helicopter) { return helicopter ? helicopter->get<Helimove>() : nullptr; }

}  // namespace

void Helienemy::on_frame() {
    if (Enemypos && object().position() != Enemypos->position()) object().set_position(Enemypos->position());
}

void Helienemy::Stophelicoptermove() {
    if (auto pilot = pilot_of(Helicopterobject)) pilot->Stopmove();
}

void Helienemy::on_disable() {
    if (auto pilot = pilot_of(Helicopterobject)) pilot->Finalpointtoreach();
}
