#pragma once

#include <array>
#include <cstddef>

namespace cinema {

/// An array whose entries are numbered from 1, as the pictures of a family are.
template <class T, std::size_t Count>
struct Numbered {
    std::array<T, Count> entries{};

    constexpr T& operator[](int number) { return entries.at(number - 1); }
    constexpr const T& operator[](int number) const { return entries.at(number - 1); }
    /// The last number.
    static constexpr int count() { return Count; }

    constexpr auto begin() { return entries.begin(); }
    constexpr auto end() { return entries.end(); }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }
};

}  // namespace cinema
