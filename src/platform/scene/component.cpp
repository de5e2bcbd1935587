/*
 * Passes changes of a component's switch on to Life, and logs callback faults under a readable
 * type name and the object's path.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/log.h"
#include "platform/scene/life.h"

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    // A component not yet created needs no call: Life::refresh reads the switch when it creates
    // it.
    if (created_) Life::refresh(*this);
}

void Component::report(const std::exception& fault) const {
    const char* raw = typeid(*this).name();
    char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, nullptr);
    logs::error("{} on \"{}\": {}", readable ? readable : raw, object_->path(), fault.what());
    // The demangled name is malloc'd, and null if demangling failed, which free accepts.
    std::free(readable);
}
