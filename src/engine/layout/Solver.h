#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Turns boxes into rectangles. Widths are settled first and heights follow from them, which is what
/// wrapping text needs. Answers are kept in each object's placement until something inside it changes.
class Solver {
public:
    void Update(Object& root, const Rect& bounds, bool rightToLeft);
    std::int64_t WorkDone() const { return m_workDone; }

private:
    /// A child and the room that it gets in its parent's content area, margins included.
    struct Slot {
        Object* object;
        Vec2 corner{0};
        Vec2 size{0};
    };

    // A room is a content area. Its height is unbounded while the parent's own is still being asked for.
    std::vector<Slot> PlaceChildren(const Object& parent, Vec2 room);
    void PlaceInStack(const Box& parent, Slot& slot, Vec2 room);
    void PlaceInLine(const Box& parent, std::vector<Slot>& slots, Vec2 room, int axis);
    void PlaceInGrid(const Box& parent, std::vector<Slot>& slots, Vec2 room);
    void ShareLine(std::vector<Slot>& slots, float room, int axis);
    void FitAcross(Slot& slot, int axis, float room, std::optional<Align> inherited, Align usual);

    /// The length that a child asks for, margins included. For a height, its slot's width must be set.
    float Wanted(const Slot& slot, int axis, float room);
    float NaturalWidth(const Object& object);
    float ChildrenWidth(const Object& object);
    float HeightFor(const Object& object, float width);

    void Arrange(Object& object, const Rect& rect, bool parentRightToLeft);

    std::int64_t m_workDone = 0;
    bool m_updating = false;
};

} // namespace engine
