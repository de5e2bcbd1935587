#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

/// A list of handlers, called in the order they were added, at once, from inside `raise`.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    /// Names one handler, so that it can be removed again.
    using Token = std::uint64_t;

    Token add(Handler handler) {
        handlers_.emplace_back(++last_token_, std::move(handler));
        return last_token_;
    }
    void remove(Token token) {
        std::erase_if(handlers_, [&](const auto& entry) { return entry.first == token; });
    }
    /// A handler may add or remove handlers; the ones that were there when this began are called.
    void raise(Args... args) const {
        const auto called = handlers_;
        for (const auto& [token, handler] : called) handler(args...);
    }
    bool empty() const { return handlers_.empty(); }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token last_token_ = 0;
};
