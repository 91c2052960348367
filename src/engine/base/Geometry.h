#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Size = glm::ivec2; ///< in pixels

/// Indexes of a Vec2, for code that treats both axes alike.
constexpr int kX = 0;
constexpr int kY = 1;

/// Distances from the four edges of a rectangle.
struct Insets {
    Vec2 before{0}; ///< left and top
    Vec2 after{0};  ///< right and bottom

    Vec2 Total() const { return before + after; }
    Insets Mirrored(bool mirror) const {
        return mirror ? Insets{{after.x, before.y}, {before.x, after.y}} : *this;
    }
};

/// On the canvas y grows downward, so `min` is the top left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return At(center - size / 2.f, size); }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }

    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Inside(const Insets& insets) const { return {min + insets.before, max - insets.after}; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

/// A 2D scale, rotation and move.
struct Affine {
    glm::mat2 linear{1};
    Vec2 offset{0};

    Vec2 operator()(Vec2 point) const { return linear * point + offset; }

    /// The upright bounds of the transformed rectangle.
    Rect operator()(const Rect& rect) const {
        const Vec2 size = glm::abs(linear[0]) * rect.Width() + glm::abs(linear[1]) * rect.Height();
        return Rect::Around((*this)(rect.Center()), size);
    }

    Affine operator*(const Affine& inner) const { return {linear * inner.linear, (*this)(inner.offset)}; }

    bool IsUpright() const { return linear[0].y == 0 && linear[1].x == 0; }
    bool IsFlat() const { return glm::determinant(linear) == 0; }

    /// A flat transform has no inverse, and gives the identity.
    Affine Inverse() const {
        if (IsFlat())
            return {};
        const glm::mat2 inverse = glm::inverse(linear);
        return {inverse, -(inverse * offset)};
    }
};

} // namespace engine
