#pragma once

#include <vector>

[[noreturn]] void throw_outside_list(long index, long count);

/// A vector whose index is checked: one outside the list ends the running callback with an error line.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int count() const { return static_cast<int>(this->size()); }
    bool has_index(long index) const { return index >= 0 && index < count(); }
    decltype(auto) operator[](long index) { return std::vector<T>::operator[](checked(index)); }
    decltype(auto) operator[](long index) const { return std::vector<T>::operator[](checked(index)); }

private:
    std::size_t checked(long index) const {
        if (!has_index(index)) throw_outside_list(index, count());
        return static_cast<std::size_t>(index);
    }
};
