#include "engine/sdl/display_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace cinema::sdl {
namespace {

std::int64_t areaOf(const SDL_Rect& box) { return std::int64_t{box.w} * box.h; }

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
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

}  // namespace

void DisplayList::start(Size frame, const SDL_Rect& view, Size output) {
    frame_ = {{}, frame};
    view_ = view;
    output_ = output;
    toPixels_ = Affine::of({view.x, view.y + view.h}, 0, {view.w / frame.width, -view.h / frame.height});
    commands_.clear();
    outlines_.clear();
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
    std::unordered_map<std::uint64_t, Waiting> byPicture;  // those with a detail
    for (std::uint32_t i = 0; i < before.commands_.size(); ++i) {
        const Command& command = before.commands_[i];
        byLooks[before.hashOf(command)].indices.push_back(i);
        if (command.detail) byPicture[command.serial].indices.push_back(i);
    }

    // A pixel shows the same as before if the calls that reach it are the same, in the same order. So a call matches
    // one of the last frame only after the last that matched; every other call, new or gone, changes its box.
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
    std::vector<SDL_Rect> changed;
    for (const Command& command : commands_) {
        if (take(byLooks, hashOf(command), [&](const Command& old) { return same(command, before, old); })) continue;
        const auto movedOnly = [&](const Command& old) {
            return old.kind == command.kind && old.region == command.region && old.paint == command.paint;
        };
        if (const Command* old = command.detail ? take(byPicture, command.serial, movedOnly) : nullptr) {
            changed.insert(changed.end(), {*old->detail, *command.detail});
            continue;
        }
        changed.push_back(command.box);
    }
    for (std::uint32_t i = 0; i < before.commands_.size(); ++i) {
        if (!matched[i]) changed.push_back(before.commands_[i].box);
    }
    for (SDL_Rect& box : changed) box = overlapOf(box, view_);
    return joined(std::move(changed));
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

std::vector<SDL_Rect> joined(std::vector<SDL_Rect> boxes) {
    // Each pass over a box costs a walk through the frame's calls, so a little more area is cheaper than another.
    constexpr std::int64_t kNearEnough = 32 * 32;
    constexpr std::size_t kMost = 16;
    std::vector<SDL_Rect> apart;
    for (const SDL_Rect& box : boxes) {
        if (SDL_RectEmpty(&box)) continue;
        const auto waste = [&](const SDL_Rect& other) {
            return areaOf(unionOf(other, box)) - areaOf(other) - areaOf(box);
        };
        const auto nearest = std::ranges::min_element(apart, {}, waste);
        if (nearest != apart.end() && (waste(*nearest) <= kNearEnough || apart.size() == kMost)) {
            *nearest = unionOf(*nearest, box);
        } else {
            apart.push_back(box);
        }
    }
    // A box that grew may now overlap another.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < apart.size() && !joinedAny; ++i) {
            for (std::size_t j = i + 1; j < apart.size() && !joinedAny; ++j) {
                if (!SDL_HasIntersection(&apart[i], &apart[j])) continue;
                apart[i] = unionOf(apart[i], apart[j]);
                apart.erase(apart.begin() + static_cast<std::ptrdiff_t>(j));
                joinedAny = true;
            }
        }
    }
    return apart;
}

}  // namespace cinema::sdl
