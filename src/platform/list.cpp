/*
 * Throws the exception for List's index check, naming index and count.
 */
#include "platform/list.h"

#include <fmt/core.h>

#include <stdexcept>

void throw_outside_list(long index, long count) {
    throw std::out_of_range(fmt::format("index {} lies outside a list of {}", index, count));
}
