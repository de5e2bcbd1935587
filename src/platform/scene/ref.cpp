/*
 * Pairs each new Tracked with a slot and its current generation, and raises that generation on
 * destruction, so handles copied earlier stop matching before the slot is reused.
 */
#include "platform/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace {

using handles::generations;
std::vector<std::uint32_t> free_slots;
std::uint64_t last_serial = 0;

}  // namespace

Tracked::Tracked() : serial_(++last_serial) {
    if (free_slots.empty()) {
        // The first growth makes two slots, which leaves slot 0 unused and hands out slot 1.
        generations.resize(generations.empty() ? 2 : generations.size() + 1);
        free_slots.push_back(static_cast<std::uint32_t>(generations.size() - 1));
    }
    handle_ = {free_slots.back(), generations[free_slots.back()]};
    free_slots.pop_back();
}

Tracked::~Tracked() {
    ++generations[handle_.slot];
    free_slots.push_back(handle_.slot);
}

void throw_absent() { throw std::logic_error("used something that is absent"); }
