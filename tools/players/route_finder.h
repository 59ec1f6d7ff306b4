// Joins pairs of floor tiles by paths that share no tile, by trying and backing up.
#pragma once

#include <bitset>
#include <vector>

#include "engine/geometry.h"

namespace cinema {

class RouteFinder {
public:
    // Tiles go by their index.
    struct Ends {
        int from;
        int to;
    };
    using Path = std::vector<int>;

    /// The tiles, 64 at most, are of one size and lie in rows and columns.
    RouteFinder(const std::vector<Rect>& tiles, std::vector<Ends> pairs);

    /// A path for each pair, ends included; none if it cannot be done.
    std::vector<Path> solve();

private:
    using Tiles = std::bitset<64>;

    bool extend(std::size_t pair, Tiles taken);
    bool reachable(int from, int to, Tiles taken) const;
    bool hugsItself(const Path& path, int next) const;

    std::vector<Ends> pairs_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<Path> paths_;
};

}  // namespace cinema
