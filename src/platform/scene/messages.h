#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fwd.h"

/// A named message with its one optional value.
struct Message {
    std::string_view name;
    float number = 0;
    std::string_view text{};

    Message(const char* name) : name(name) {}
    Message(std::string_view name, float number) : name(name), number(number) {}
    Message(std::string_view name, std::string_view text) : name(name), text(text) {}
};

/// Whether a message that reaches nobody is an error.
enum class Receiver { optional, required };

/// One row of a behaviour's message table: a name and the operation that it runs.
class MessageBinding {
public:
    template <class T>
    MessageBinding(std::string_view name, void (T::*operation)())
        : name_(name), plain_(static_cast<Plain>(operation)) {}
    template <class T>
    MessageBinding(std::string_view name, void (T::*operation)(float))
        : name_(name), with_number_(static_cast<WithNumber>(operation)) {}
    template <class T>
    MessageBinding(std::string_view name, void (T::*operation)(const std::string&))
        : name_(name), with_text_(static_cast<WithText>(operation)) {}

    std::string_view name() const { return name_; }
    void run(Behaviour& receiver, const Message& message) const;

private:
    using Plain = void (Behaviour::*)();
    using WithNumber = void (Behaviour::*)(float);
    using WithText = void (Behaviour::*)(const std::string&);

    std::string_view name_;
    Plain plain_ = nullptr;
    WithNumber with_number_ = nullptr;
    WithText with_text_ = nullptr;
};

using MessageTable = std::vector<MessageBinding>;
