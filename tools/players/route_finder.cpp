/*
 * Finds paths for all pairs by depth-first search. The constructor works out which tiles adjoin;
 * solve marks all the ends as taken and starts each path at its first end; extend then lengthens
 * one path at a time, going on to the next pair on arrival and backing up at dead ends. paths_ is
 * the shared working state, while the set of taken tiles is passed by value.
 */
#include "players/route_finder.h"

#include <cmath>

namespace cinema {
namespace {

bool adjoin(const Rect& a, const Rect& b) {
    const Vec2 offset = a.centre() - b.centre();
    // Offsets are rounded to whole tiles, so small gaps do not matter: with tiles 100 wide and
    // high, an offset of (104, 3) gives 1 + 0. A diagonal neighbour gives 2 and the tile itself 0,
    // so neither counts.
    return std::round(std::abs(offset.x) / a.width) + std::round(std::abs(offset.y) / a.height) == 1;
}

}  // namespace

RouteFinder::RouteFinder(const std::vector<Rect>& tiles, std::vector<Ends> pairs) : pairs_(std::move(pairs)) {
    for (const Rect& tile : tiles) {
        std::vector<int>& around = neighbours_.emplace_back();
        for (int other = 0; other < std::ssize(tiles); ++other) {
            if (adjoin(tile, tiles[other])) around.push_back(other);
        }
    }
}

std::vector<RouteFinder::Path> RouteFinder::solve() {
    Tiles taken;
    paths_.clear();
    for (const auto [from, to] : pairs_) {
        // Both ends are reserved before the search, so that no path can run over another pair's
        // end.
        taken.set(from).set(to);
        paths_.push_back({from});
    }
    return extend(0, taken) ? paths_ : std::vector<Path>{};
}

// Finishes this pair's path and all later ones, or leaves them as they were.
bool RouteFinder::extend(std::size_t pair, Tiles taken) {
    if (pair == pairs_.size()) return true;
    // Gives up early when this pair or a later one is already cut off, instead of finding that out
    // after many more steps.
    for (std::size_t open = pair; open < pairs_.size(); ++open) {
        if (!reachable(paths_[open].back(), pairs_[open].to, taken)) return false;
    }
    Path& path = paths_[pair];
    for (const int next : neighbours_[path.back()]) {
        const bool arrives = next == pairs_[pair].to;
        // The goal was marked as taken by solve, so it needs an exception here.
        if ((taken[next] && !arrives) || hugsItself(path, next)) continue;
        path.push_back(next);
        // The callee gets its own copy of the taken tiles, so backing up only has to shorten the
        // path.
        if (extend(arrives ? pair + 1 : pair, Tiles(taken).set(next))) return true;
        path.pop_back();
    }
    return false;
}

// A flood fill; its copy of `taken` also marks the tiles visited. The goal is tested first because
// it is itself marked as taken.
bool RouteFinder::reachable(int from, int to, Tiles taken) const {
    for (std::vector<int> frontier{from}; !frontier.empty();) {
        const int tile = frontier.back();
        frontier.pop_back();
        for (const int next : neighbours_[tile]) {
            if (next == to) return true;
            if (!taken[next]) frontier.push_back(next);
            taken.set(next);
        }
    }
    return false;
}

// A path that comes back alongside itself has a short cut, so it need not be tried.
bool RouteFinder::hugsItself(const Path& path, int next) const {
    // The first tile of the path that adjoins `next` must be its last. With rows 0 1 2 and 3 4 5,
    // the path 0, 1, 4 may not go on to 3, because 3 adjoins 0 as well.
    return std::ranges::find_first_of(path, neighbours_[next]) != path.end() - 1;
}

}  // namespace cinema
