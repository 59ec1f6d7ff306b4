#include "engine/sdl/display_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace cinema::sdl {
namespace {

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

/// What is left of `box` without `cut`, or all of it where that is no box.
SDL_Rect without(const SDL_Rect& box, const SDL_Rect& cut) {
    const SDL_Rect both = overlapOf(box, cut);
    if (SDL_RectEmpty(&both)) return box;
    // Along the one side that the cut leaves whole.
    const auto trimmed = [](int start, int size, int cutStart, int cutSize, auto set) {
        const int end = start + size;
        const int cutEnd = cutStart + cutSize;
        if (cutStart <= start && cutEnd >= end) return set(0, 0);
        if (cutStart <= start) return set(cutEnd, end - cutEnd);
        if (cutEnd >= end) return set(start, cutStart - start);
        return set(start, size);
    };
    if (both.h == box.h) {
        return trimmed(box.x, box.w, both.x, both.w, [&](int x, int w) {
            return SDL_Rect{x, box.y, w, w ? box.h : 0};
        });
    }
    if (both.w == box.w) {
        return trimmed(box.y, box.h, both.y, both.h, [&](int y, int h) {
            return SDL_Rect{box.x, y, h ? box.w : 0, h};
        });
    }
    return box;
}

/// FNV-1a over the values' bits.
class Hash {
public:
    Hash& operator<<(std::uint64_t bits) {
        for (int byte = 0; byte < 8; ++byte) value_ = (value_ ^ (bits >> (8 * byte) & 0xff)) * 0x100000001b3;
        return *this;
    }
    Hash& operator<<(float number) { return *this << std::uint64_t{std::bit_cast<std::uint32_t>(number)}; }
    Hash& operator<<(Vec2 point) { return *this << point.x << point.y; }
    std::size_t value() const { return value_; }

private:
    std::size_t value_ = 0xcbf29ce484222325;
};

/// Joins boxes that lie so near that one pass over both costs little more than a pass over each: each costs a walk
/// through the frame's calls. Past a few, the GL driver spends longer setting up those calls' triangles, on the
/// drawing thread, than filling the pixels saved, and holds more memory for them; so the two that waste least when
/// joined are joined until there are no more than that.
std::vector<SDL_Rect> joined(const std::vector<SDL_Rect>& boxes) {
    constexpr std::int64_t kNearEnough = 32 * 32;
    constexpr std::size_t kMost = 16;
    const auto areaOf = [](const SDL_Rect& box) { return std::int64_t{box.w} * box.h; };
    const auto waste = [&](const SDL_Rect& a, const SDL_Rect& b) {
        return areaOf(unionOf(a, b)) - areaOf(a) - areaOf(b);
    };
    std::vector<SDL_Rect> apart;
    for (const SDL_Rect& box : boxes) {
        const auto nearest =
            std::ranges::min_element(apart, {}, [&](const SDL_Rect& other) { return waste(other, box); });
        if (nearest != apart.end() && waste(*nearest, box) <= kNearEnough) {
            *nearest = unionOf(*nearest, box);
        } else {
            apart.push_back(box);
        }
    }
    while (apart.size() > kMost) {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        for (std::size_t i = 0; i < apart.size(); ++i) {
            for (std::size_t j = i + 1; j < apart.size(); ++j) {
                if (waste(apart[i], apart[j]) < waste(apart[cheapest.first], apart[cheapest.second])) cheapest = {i, j};
            }
        }
        apart[cheapest.first] = unionOf(apart[cheapest.first], apart[cheapest.second]);
        apart.erase(apart.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
    // A box that grew may now overlap another. Where what lies outside it is a box, that is drawn; the rest is drawn
    // twice, which costs less than the box round both, and shows the same, since each box is drawn afresh.
    for (bool cutAny = true; cutAny;) {
        cutAny = false;
        for (std::size_t i = 0; i < apart.size() && !cutAny; ++i) {
            for (std::size_t j = 0; j < apart.size() && !cutAny; ++j) {
                if (i == j || !SDL_HasIntersection(&apart[i], &apart[j])) continue;
                const SDL_Rect left = without(apart[j], apart[i]);
                if (SDL_RectEquals(&left, &apart[j])) continue;
                if (SDL_RectEmpty(&left)) {
                    apart.erase(apart.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    apart[j] = left;
                }
                cutAny = true;
            }
        }
    }
    return apart;
}

/// The side of the view's square tiles, in pixels; those at its right and bottom edges are cut short.
constexpr int kTileSize = 16;

/// Tiles in the columns from `left` and the rows from `top` up to, but not including, `right` and `bottom`.
struct TileSpan {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The tiles that any pixel of the box lies in.
TileSpan tilesReached(const SDL_Rect& box, const SDL_Rect& view) {
    const SDL_Rect inView = overlapOf(box, view);
    if (SDL_RectEmpty(&inView)) return {};
    return {(inView.x - view.x) / kTileSize, (inView.y - view.y) / kTileSize,
            (inView.x + inView.w - 1 - view.x) / kTileSize + 1, (inView.y + inView.h - 1 - view.y) / kTileSize + 1};
}

/// The tiles that lie wholly in the box.
TileSpan tilesWithin(const SDL_Rect& box, const SDL_Rect& view) {
    const SDL_Rect inView = overlapOf(box, view);
    if (SDL_RectEmpty(&inView)) return {};
    const auto first = [](int start, int origin) { return (start - origin + kTileSize - 1) / kTileSize; };
    const auto end = [](int end, int origin, int viewEnd) {
        return end == viewEnd ? (end - origin + kTileSize - 1) / kTileSize : (end - origin) / kTileSize;
    };
    return {first(inView.x, view.x), first(inView.y, view.y), end(inView.x + inView.w, view.x, view.x + view.w),
            end(inView.y + inView.h, view.y, view.y + view.h)};
}

int columnsIn(const SDL_Rect& view) { return (view.w + kTileSize - 1) / kTileSize; }
int rowsIn(const SDL_Rect& view) { return (view.h + kTileSize - 1) / kTileSize; }

SDL_Rect tileBox(int column, int row, const SDL_Rect& view) {
    return overlapOf({view.x + column * kTileSize, view.y + row * kTileSize, kTileSize, kTileSize}, view);
}

/// Boxes apart from each other around the tiles of the span that are `in`: in each row, around each run of them, and
/// joined with the box of the row above that spans the same columns.
std::vector<SDL_Rect> runsOf(const TileSpan& span, auto in, auto boxOf) {
    struct Run {
        int left;
        int right;
        std::size_t box;
    };
    std::vector<SDL_Rect> boxes;
    std::vector<Run> above;
    std::vector<Run> runs;
    for (int row = span.top; row < span.bottom; ++row) {
        runs.clear();
        for (int column = span.left; column < span.right;) {
            if (!in(column, row)) {
                ++column;
                continue;
            }
            SDL_Rect run = boxOf(column, row);
            const int left = column;
            for (++column; column < span.right && in(column, row); ++column) run = unionOf(run, boxOf(column, row));
            const auto same = std::ranges::find_if(
                above, [&](const Run& other) { return other.left == left && other.right == column; });
            if (same != above.end()) {
                boxes[same->box] = unionOf(boxes[same->box], run);
                runs.push_back({left, column, same->box});
            } else {
                runs.push_back({left, column, boxes.size()});
                boxes.push_back(run);
            }
        }
        std::swap(above, runs);
    }
    return boxes;
}

/// The view in tiles, each knowing which of its pixels changed and up to which call all are hidden.
class Tiles {
public:
    /// A box whose pixels changed, lying above so many calls that stayed, but for those of some boxes: from `same`, so
    /// many of the changes' `unchanged`.
    struct Change {
        SDL_Rect box;
        int above;
        std::uint32_t same = 0;
        std::uint32_t sameCount = 0;
    };

    explicit Tiles(const SDL_Rect& view)
        : view_(view),
          columns_(columnsIn(view)),
          rows_(rowsIn(view)),
          tiles_(static_cast<std::size_t>(columns_) * rows_) {}

    /// Hides, in each tile that the boxes cover whole, what lies under the call that so many stayed up to.
    void hide(std::span<const SDL_Rect> covers, int kept) {
        for (const SDL_Rect& cover : covers) {
            const TileSpan span = tilesWithin(cover, view_);
            for (int row = span.top; row < span.bottom; ++row) {
                for (int column = span.left; column < span.right; ++column) {
                    int& hidden = at(column, row).hiddenUpTo;
                    hidden = std::max(hidden, kept);
                }
            }
        }
    }

    /// Where the change is not hidden.
    void mark(const Change& change, std::span<const SDL_Rect> unchanged) {
        const SDL_Rect box = overlapOf(change.box, view_);
        const TileSpan span = tilesReached(box, view_);
        const auto same = unchanged.subspan(change.same, change.sameCount);
        for (int row = span.top; row < span.bottom; ++row) {
            for (int column = span.left; column < span.right; ++column) {
                Tile& tile = at(column, row);
                if (tile.hiddenUpTo > change.above) continue;
                SDL_Rect inTile = overlapOf(box, tileBox(column, row, view_));
                for (const SDL_Rect& cut : same) inTile = without(inTile, cut);
                if (SDL_RectEmpty(&inTile)) continue;
                tile.changed = SDL_RectEmpty(&tile.changed) ? inTile : unionOf(tile.changed, inTile);
            }
        }
    }

    /// Boxes apart from each other around all that changed.
    std::vector<SDL_Rect> boxes() const {
        return joined(runsOf(
            {0, 0, columns_, rows_}, [&](int column, int row) { return !SDL_RectEmpty(&at(column, row).changed); },
            [&](int column, int row) { return at(column, row).changed; }));
    }

private:
    struct Tile {
        SDL_Rect changed{};
        int hiddenUpTo = 0;
    };

    Tile& at(int column, int row) { return tiles_[static_cast<std::size_t>(row) * columns_ + column]; }
    const Tile& at(int column, int row) const { return tiles_[static_cast<std::size_t>(row) * columns_ + column]; }

    SDL_Rect view_;
    int columns_;
    int rows_;
    std::vector<Tile> tiles_;
};

}  // namespace

void DisplayList::start(Size frame, const SDL_Rect& view, Size output) {
    frame_ = {{}, frame};
    view_ = view;
    output_ = output;
    toPixels_ = Affine::of({view.x, view.y + view.h}, 0, {view.w / frame.width, -view.h / frame.height});
    commands_.clear();
    outlines_.clear();
    covers_.clear();
    details_.clear();
    coveredBy_.assign(static_cast<std::size_t>(columnsIn(view)) * rowsIn(view), 0);
}

Command& DisplayList::add(const Command& command, std::span<const Vec2> outline) {
    Command& added = commands_.emplace_back(command);
    added.outlineStart = static_cast<std::uint32_t>(outlines_.size());
    added.outlineSize = static_cast<std::uint32_t>(outline.size());
    outlines_.insert(outlines_.end(), outline.begin(), outline.end());
    return added;
}

bool DisplayList::same(const Command& mine, const DisplayList& other, const Command& theirs) const {
    return mine.kind == theirs.kind && mine.serial == theirs.serial && mine.region == theirs.region &&
           mine.toFrame == theirs.toFrame && mine.paint == theirs.paint &&
           std::ranges::equal(outlineOf(mine), other.outlineOf(theirs));
}

std::size_t DisplayList::hashOf(const Command& command) const {
    Hash hash;
    hash << static_cast<std::uint64_t>(command.kind) << command.serial << command.region.x << command.region.y
         << command.region.width << command.region.height << command.toFrame.xAxis << command.toFrame.yAxis
         << command.toFrame.origin << std::uint64_t{std::bit_cast<std::uint32_t>(command.paint.tint)}
         << std::uint64_t{command.paint.additive};
    for (const Vec2 point : outlineOf(command)) hash << point;
    return hash.value();
}

std::vector<SDL_Rect> DisplayList::changesSince(const DisplayList& before) const {
    if (!SDL_RectEquals(&before.view_, &view_) || before.output_ != output_ || before.frame_ != frame_) return {view_};

    // The calls of the last frame, by what they draw, each list in the order drawn.
    struct Waiting {
        std::vector<std::uint32_t> indices;
        std::size_t next = 0;
    };
    std::unordered_map<std::size_t, Waiting> byLooks;
    std::unordered_map<Uint32, Waiting> byRim;  // those with a detail
    for (std::uint32_t i = 0; i < before.commands_.size(); ++i) {
        const Command& command = before.commands_[i];
        byLooks[before.hashOf(command)].indices.push_back(i);
        if (command.detail) byRim[command.detail->rim].indices.push_back(i);
    }

    // A pixel shows the same as before if the calls that reach it are the same, in the same order. So a call matches
    // one of the last frame only after the last that matched; every other call, new or gone, changes its box. Each
    // change lies above the calls matched before it, and those matched after it may hide it.
    std::vector<bool> matched(before.commands_.size());
    std::int64_t last = -1;
    const auto take = [&](auto& waiting, auto key, auto fits) -> const Command* {
        const auto found = waiting.find(key);
        if (found == waiting.end()) return nullptr;
        for (Waiting& queue = found->second; queue.next < queue.indices.size();) {
            const std::uint32_t i = queue.indices[queue.next++];
            if (i <= last || matched[i] || !fits(before.commands_[i])) continue;
            matched[i] = true;
            last = i;
            return &before.commands_[i];
        }
        return nullptr;
    };
    Tiles tiles(view_);
    std::vector<Tiles::Change> changes;
    std::vector<SDL_Rect> unchanged;  // by a change of detail
    int kept = 0;                     // calls matched so far
    for (const Command& command : commands_) {
        if (take(byLooks, hashOf(command), [&](const Command& old) { return same(command, before, old); })) {
            tiles.hide(coversOf(command), ++kept);
            continue;
        }
        const auto movedOnly = [&](const Command& old) {
            return old.kind == command.kind && old.region == command.region && old.paint == command.paint;
        };
        if (const Command* old = command.detail ? take(byRim, command.detail->rim, movedOnly) : nullptr) {
            ++kept;
            // Where it is clear both times, what lies under it shows as it would without it.
            const auto same = static_cast<std::uint32_t>(unchanged.size());
            for (const SDL_Rect& mine : clearOf(command)) {
                for (const SDL_Rect& theirs : before.clearOf(*old)) {
                    const SDL_Rect both = overlapOf(mine, theirs);
                    if (!SDL_RectEmpty(&both)) unchanged.push_back(both);
                }
            }
            const auto sameCount = static_cast<std::uint32_t>(unchanged.size()) - same;
            for (const SDL_Rect& box : before.detailOf(*old)) changes.push_back({box, kept, same, sameCount});
            for (const SDL_Rect& box : detailOf(command)) changes.push_back({box, kept, same, sameCount});
            continue;
        }
        changes.push_back({command.box, kept});
    }
    kept = 0;
    for (std::uint32_t i = 0; i < before.commands_.size(); ++i) {
        if (!matched[i]) changes.push_back({before.commands_[i].box, kept});
        kept += matched[i];
    }
    for (const Tiles::Change& change : changes) tiles.mark(change, unchanged);
    return tiles.boxes();
}

std::optional<std::size_t> DisplayList::lastCovering(const SDL_Rect& box) const {
    for (std::size_t i = commands_.size(); i-- > 0;) {
        const auto covers = coversOf(commands_[i]);
        if (std::ranges::any_of(covers, [&](const SDL_Rect& cover) { return contains(cover, box); })) return i;
    }
    return std::nullopt;
}

void DisplayList::setDetail(Command& command, Uint32 rim, std::span<const SDL_Rect> detail,
                            std::span<const SDL_Rect> clear) {
    command.detail = {.rim = rim,
                      .start = static_cast<std::uint32_t>(details_.size()),
                      .size = static_cast<std::uint32_t>(detail.size()),
                      .clearSize = static_cast<std::uint32_t>(clear.size())};
    details_.insert(details_.end(), detail.begin(), detail.end());
    details_.insert(details_.end(), clear.begin(), clear.end());
}

void DisplayList::setCovers(Command& command, std::span<const SDL_Rect> covers) {
    command.coverStart = static_cast<std::uint32_t>(covers_.size());
    command.coverSize = static_cast<std::uint32_t>(covers.size());
    covers_.insert(covers_.end(), covers.begin(), covers.end());
    const auto after = static_cast<std::uint32_t>(&command - commands_.data() + 1);
    const int columns = columnsIn(view_);
    for (const SDL_Rect& cover : covers) {
        const TileSpan span = tilesWithin(cover, view_);
        for (int row = span.top; row < span.bottom; ++row) {
            for (int column = span.left; column < span.right; ++column)
                coveredBy_[static_cast<std::size_t>(row) * columns + column] = after;
        }
    }
}

bool DisplayList::hiddenTile(std::size_t call, int column, int row) const {
    return coveredBy_[static_cast<std::size_t>(row) * columnsIn(view_) + column] > call + 1;
}

bool DisplayList::hidden(std::size_t call, const SDL_Rect& box) const {
    const TileSpan span = tilesReached(box, view_);
    for (int row = span.top; row < span.bottom; ++row) {
        for (int column = span.left; column < span.right; ++column) {
            if (!hiddenTile(call, column, row)) return false;
        }
    }
    return true;
}

std::vector<SDL_Rect> DisplayList::shownParts(std::size_t call, const SDL_Rect& box) const {
    return runsOf(
        tilesReached(box, view_), [&](int column, int row) { return !hiddenTile(call, column, row); },
        [&](int column, int row) { return tileBox(column, row, view_); });
}

SDL_Rect pixelsAround(const Rect& box) {
    // A pixel is drawn when its centre lies inside; one more on each side is left for rounding.
    const auto low = [](float edge) { return static_cast<int>(std::floor(edge)) - 1; };
    const auto high = [](float edge) { return static_cast<int>(std::ceil(edge)) + 1; };
    const int left = low(box.x);
    const int top = low(box.y);  // counting down, so the box's top is its bottom edge
    return {left, top, high(box.right()) - left, high(box.top()) - top};
}

SDL_Rect pixelsWithin(const Rect& box) {
    // The centre of pixel i lies at i + 0.5; one pixel more on each side is left for rounding.
    const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)) + 1; };
    const auto end = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)) - 1; };
    const int left = first(box.x);
    const int top = first(box.y);
    return {left, top, std::max(end(box.right()) - left, 0), std::max(end(box.top()) - top, 0)};
}

SDL_Rect overlapOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    const SDL_Rect both = overlapOf(outer, inner);
    return SDL_RectEquals(&both, &inner);
}

}  // namespace cinema::sdl
