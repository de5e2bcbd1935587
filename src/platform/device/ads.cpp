/*
 * Tallies prepare and show calls together, by kind, and reports every show as not shown.
 */
#include "platform/device/ads.h"

namespace ads {
namespace {

// Indexed by Kind, so it needs a slot for each.
int counts[2];

}  // namespace

void prepare(Kind kind) { ++counts[static_cast<int>(kind)]; }

bool show(Kind kind) {
    ++counts[static_cast<int>(kind)];
    return false;
}

int requests(Kind kind) { return counts[static_cast<int>(kind)]; }

}  // namespace ads
