#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace handles {
/// Each slot's generation, which grows as its target is removed. Slot 0 is never handed out.
inline std::vector<std::uint32_t> generations;
}  // namespace handles

/// A slot number and the generation that the slot had when it was handed out.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    // Asked every time a Ref is used, so it is kept where it can be inlined.
    bool alive() const { return slot != 0 && handles::generations[slot] == generation; }
};

/// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle handle() const { return handle_; }
    /// Rises with every object and component made: the engine's one order.
    std::uint64_t serial() const { return serial_; }

protected:
    Tracked();
    ~Tracked();

private:
    Handle handle_;
    std::uint64_t serial_;
};

[[noreturn]] void throw_absent();

/// A pointer that knows when its target has been removed, and tests false from then on.
/// Using an absent one ends the running callback with an error line.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? target->handle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null if it is absent.
    T* get() const { return handle_.alive() ? target_ : nullptr; }
    explicit operator bool() const { return handle_.alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle_.alive()) throw_absent();
        return target_;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Handle handle_;
};
