#pragma once

#include <functional>
#include <string>

#include "platform/fwd.h"

/// A recipe for an object tree. `build` is handed the new root, already named and placed.
struct Template {
    std::string name{};
    std::function<void(Object& root)> build{};

    explicit operator bool() const { return static_cast<bool>(build); }
};
