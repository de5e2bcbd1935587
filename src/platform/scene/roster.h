#pragma once

#include <algorithm>
#include <vector>

/// The live components of one kind, in creation order. They join in on_enable and leave in on_disable.
template <class T>
class Roster {
public:
    void add(T& member) { members_.insert(place_of(member), &member); }
    void remove(T& member) {
        auto place = place_of(member);
        if (place != members_.end() && *place == &member) members_.erase(place);
    }

    /// Copy this before a loop that runs game code, which may change it.
    const std::vector<T*>& members() const { return members_; }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    auto place_of(const T& member) {
        return std::lower_bound(members_.begin(), members_.end(), member.serial(),
                                [](const T* other, auto serial) { return other->serial() < serial; });
    }

    std::vector<T*> members_;
};
