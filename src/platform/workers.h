#pragma once

#include <functional>

namespace workers {

/// Runs `job(i)` for each i from 0 up to `count` on the machine's cores, the calling thread among them, and returns
/// once all have run. The jobs may run in any order at once, so each may only read what none of them writes, and
/// write only what is its own.
void for_each_index(int count, const std::function<void(int)>& job);

}  // namespace workers
