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

Rect BesideHole(const Rect& screen, const std::optional<Rect>& hole, Vec2 bubble) {
    if (!hole)
        return Rect::Around(screen.Center(), bubble);
    const float below = hole->max.y + kGap;
    const float above = hole->min.y - kGap - bubble.y;
    const float top = below + bubble.y + kGap <= screen.max.y ? below
                      : above - kGap >= screen.min.y          ? above
                                                              : hole->Center().y - bubble.y / 2;
    const float lowest = screen.min.x + kGap;
    const float highest = std::max(lowest, screen.max.x - kGap - bubble.x);
    const float left = std::clamp(hole->Center().x - bubble.x / 2, lowest, highest);
    return Rect::At({left, top}, bubble);
}

} // namespace prxm2
