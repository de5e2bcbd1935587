/*
 * Restarts the animation without a blend on each enabling, taking its number from Animnumber or
 * the parent's name: "Set12" gives "Animation12", while no parent or a name of three characters or
 * fewer gives plain "Animation".
 */
#include "player/playmeleeanim.h"

#include "platform/anim/animator.h"

namespace {

/// "Set4" gives "4".
constexpr std::size_t number_starts = 3;

}  // namespace

void Playmeleeanim::on_enable() {
    const auto animator = object().get<Animator>();
    if (!animator) return;
    const Ref<Object> set = object().parent();
    const std::string number = Isset                                     ? std::to_string(Animnumber)
                               : set && set->name.size() > number_starts ? set->name.substr(number_starts)
                                                                         : "";
    animator->cross_fade("Animation" + number, 0);
}
