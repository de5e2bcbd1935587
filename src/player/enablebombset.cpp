/*
 * Switches on the first inactive item of a pool, then lets count block further releases for half a
 * second.
 */
#include "player/enablebombset.h"

#include "platform/scene/object.h"

void Enablebombset::release_from(const List<Ref<Object>>& pool) {
    for (const auto& item : pool) {
        if (count != 0 || item->active()) continue;
        item->set_active(true);
        count = 1;
    }
    after(0.5f, &Enablebombset::Makecountreset);
}
