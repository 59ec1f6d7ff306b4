// The game's one source of chance. Every function here takes exactly one 32-bit draw unless it says otherwise.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace cinema {

void seedRandom(std::uint32_t seed);
std::uint32_t random32();

/// 0 to count - 1: the draw's remainder.
inline int randomBelow(int count) { return static_cast<int>(random32() % static_cast<std::uint32_t>(count)); }
/// `low` to `high`, both included.
inline int randomBetween(int low, int high) { return low + randomBelow(high - low + 1); }
inline bool randomOdd() { return (random32() & 1) != 0; }
/// `base` to `base + span`.
inline float randomSeconds(float base, float span) {
    return base + span * (static_cast<float>(random32()) / static_cast<float>(UINT32_MAX));
}

template <class List>
auto pickOne(const List& choices) {
    return std::data(choices)[randomBelow(static_cast<int>(std::size(choices)))];
}

/// Fisher-Yates from the last entry down, one draw for each entry but the first.
template <class List>
void shuffleInPlace(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[randomBelow(i + 1)]);
}

/// A seed for scatter that is only looked at. It follows the game's seed but takes no draw, so that retuning an
/// emitter never changes which customer comes next.
std::uint32_t scatterSeed();

}  // namespace cinema
