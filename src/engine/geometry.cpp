#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace cinema {

Vec2 heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

float length(Vec2 offset) { return std::hypot(offset.x, offset.y); }

Rect fitted(Size shape, Size space) {
    const float scale = std::min(space.width / shape.width, space.height / shape.height);
    const Size size{shape.width * scale, shape.height * scale};
    return {Vec2{space.width - size.width, space.height - size.height} * 0.5f, size};
}

Affine Affine::of(Vec2 position, float degrees, Scale scale) {
    const Vec2 up = degrees == 0 ? Vec2{0, 1} : heading(degrees);
    return {Vec2{up.y, -up.x} * scale.x, up * scale.y, position};
}

Rect Affine::apply(const Rect& box) const {
    const Vec2 along = xAxis * box.width;
    const Vec2 across = yAxis * box.height;
    const Vec2 toLowCorner{std::min(along.x, 0.f) + std::min(across.x, 0.f),
                           std::min(along.y, 0.f) + std::min(across.y, 0.f)};
    return {apply(Vec2{box.x, box.y}) + toLowCorner,
            {std::abs(along.x) + std::abs(across.x), std::abs(along.y) + std::abs(across.y)}};
}

Vec2 Affine::undo(Vec2 point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {-1e9, -1e9};
    const Vec2 offset = point - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

}  // namespace cinema
