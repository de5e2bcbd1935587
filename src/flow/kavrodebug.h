#pragma once

#include <exception>

#include "platform/fwd.h"

/// A logging front that writes nothing: the game logs through the platform's log.
struct KavroDebug {
    template <class Message>
    static void Log(const Message&, const Object* = nullptr) {}
    template <class Message>
    static void LogError(const Message&, const Object* = nullptr) {}
    static void LogException(const std::exception&) {}
    static void LogError(const std::exception&, const Object*) {}
    template <class Message>
    static void LogWarning(const Message&, const Object* = nullptr) {}
};
