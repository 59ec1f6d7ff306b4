// Points, boxes, transforms and colours. The origin is bottom left, y points up and degrees turn clockwise.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace cinema {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto right, Number auto up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// A factor for each axis. One number stands for both; a negative one mirrors.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    constexpr Scale(Number auto both) : Scale(both, both) {}  // NOLINT(google-explicit-constructor)
    constexpr Scale(Number auto wide, Number auto tall) : x(static_cast<float>(wide)), y(static_cast<float>(tall)) {}

    constexpr bool operator==(const Scale&) const = default;
};

/// An axis-aligned box, edges included. One without area contains and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : Rect(Vec2{left, bottom}, Size{w, h}) {}

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !empty() && !other.empty() && other.x <= right() && x <= other.right() && other.y <= top() &&
               y <= other.top();
    }
    /// What both boxes cover; empty when they do not meet.
    constexpr Rect overlap(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
    /// The smallest box around both. An empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A transform from one space into another, given as the first space's axes and origin seen from the second.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Affine shift(Vec2 offset) { return {.origin = offset}; }
    /// Scales, then turns, then moves.
    static Affine of(Vec2 position, float degrees, Scale scale);

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }
    /// The axis-aligned box around the transformed one.
    Rect apply(const Rect& box) const;
    /// The point that `apply` takes to the given one; very far away when the space is squashed flat.
    Vec2 undo(Vec2 point) const;

    constexpr bool axisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// The same colour with its alpha multiplied by `share`, 0 to 1.
    constexpr Colour faded(float share) const { return {r, g, b, static_cast<std::uint8_t>(a * share)}; }
    constexpr bool operator==(const Colour&) const = default;
};

/// Exactly `from` at t = 0 and exactly `to` at t = 1.
constexpr float mix(float from, float to, float t) { return from == to ? to : from * (1 - t) + to * t; }
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }
constexpr Scale mix(Scale from, Scale to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }
constexpr Colour mix(Colour from, Colour to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(mix(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// The largest box of the proportions of `shape` that fits in `space`, centred in it.
Rect fitted(Size shape, Size space);

/// The unit vector that points `degrees` clockwise from straight up.
Vec2 heading(float degrees);
float length(Vec2 offset);

}  // namespace cinema
