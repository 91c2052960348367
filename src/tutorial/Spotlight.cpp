#include "tutorial/Spotlight.h"

#include <algorithm>

namespace prxm2 {
namespace {

/// Between the hole and the bubble, and between the bubble and the edge of the screen.
constexpr float kGap = 16;

} // namespace

std::array<Rect, 4> AroundHole(const Rect& screen, const std::optional<Rect>& hole) {
    if (!hole)
        return {screen, Rect(), Rect(), Rect()};
    const Rect cut = hole->Intersection(screen);
    return {
        Rect{screen.min, {screen.max.x, cut.min.y}},
        Rect{{screen.min.x, cut.max.y}, screen.max},
        Rect{{screen.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
        Rect{{cut.max.x, cut.min.y}, {screen.max.x, cut.max.y}},
    };
}

namespace {

/// Where a bubble of that size lies across, centred on the hole and kept on the screen.
float Across(const Rect& screen, const Rect& hole, Vec2 bubble) {
    const float lowest = screen.min.x + kGap;
    const float highest = std::max(lowest, screen.max.x - kGap - bubble.x);
    return std::clamp(hole.Center().x - bubble.x / 2, lowest, highest);
}

/// Beside a hole too tall to have the bubble above or below it: on the side with more room, if that has
/// enough.
std::optional<Rect> Aside(const Rect& screen, const Rect& hole, Vec2 bubble) {
    const float before = hole.min.x - screen.min.x;
    const float after = screen.max.x - hole.max.x;
    if (std::max(before, after) < bubble.x + 2 * kGap)
        return std::nullopt;
    const float left = after >= before ? hole.max.x + kGap : hole.min.x - kGap - bubble.x;
    const float lowest = screen.min.y + kGap;
    const float highest = std::max(lowest, screen.max.y - kGap - bubble.y);
    return Rect::At({left, std::clamp(hole.Center().y - bubble.y / 2, lowest, highest)}, bubble);
}

} // namespace

Rect BesideHole(const Rect& screen, const std::optional<Rect>& hole, Vec2 bubble) {
    if (!hole)
        return Rect::Around(screen.Center(), bubble);
    const float below = hole->max.y + kGap;
    const float above = hole->min.y - kGap - bubble.y;
    if (below + bubble.y + kGap <= screen.max.y)
        return Rect::At({Across(screen, *hole, bubble), below}, bubble);
    if (above - kGap >= screen.min.y)
        return Rect::At({Across(screen, *hole, bubble), above}, bubble);
    if (const std::optional<Rect> aside = Aside(screen, *hole, bubble))
        return *aside;
    return Rect::At({Across(screen, *hole, bubble), hole->Center().y - bubble.y / 2}, bubble);
}

} // namespace prxm2
