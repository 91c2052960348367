/*
 * Settles the tree in one walk from the root down: Arrange stores an object's rectangle, asks
 * PlaceChildren for slots and calls itself for each child. Sizes needed on the way are answered
 * from below by NaturalWidth and HeightFor, which reach the children through Wanted and keep their
 * answers in the object's placement. Object::InvalidateLayout clears those answers and sets the
 * dirty flag. The walk stops at a clean object whose size and direction are unchanged.
 */
#include "engine/layout/Solver.h"

#include <algorithm>

#include "engine/draw/Graphic.h"

namespace engine {
namespace {

bool IsInFlow(const Object& object) {
    return object.IsActive() && !object.GetBox().overlay;
}

/// The size of an object along an axis, given the size of its content.
float AroundContent(const Box& box, int axis, float content) {
    // A scrolling box asks for its content only when a maximum keeps that within reason.
    if (box.scrollAxis == axis && box.maxSize[axis] == kUnbounded)
        content = 0;
    // With content 500, padding 20 and a maximum of 300 a scrolling box asks for 520, which Wanted
    // cuts to 300; without a maximum it asks for its padding alone.
    return content + box.padding.Total()[axis];
}

template <typename Measure>
float LargestGraphic(const Object& object, Measure measure) {
    float largest = 0;
    for (const auto& component : object.Components()) {
        if (const Graphic* graphic = component->AsGraphic())
            largest = std::max(largest, measure(*graphic));
    }
    return largest;
}

} // namespace

void Solver::Update(Object& root, const Rect& bounds, bool rightToLeft) {
    // OnLayout may ask where things are, and gets the places settled so far.
    if (std::exchange(m_updating, true))
        return;
    Arrange(root, bounds, rightToLeft);
    m_updating = false;
}

float Solver::NaturalWidth(const Object& object) {
    // The answer needs no key, since children are asked with unbounded room and it depends only on
    // what is inside.
    std::optional<float>& known = object.GetPlacement().naturalWidth;
    if (!known) {
        ++m_workDone;
        const float own =
            LargestGraphic(object, [](const Graphic& graphic) { return graphic.NaturalWidth(); });
        known = AroundContent(object.GetBox(), kX, std::max(own, ChildrenWidth(object)));
    }
    return *known;
}

float Solver::ChildrenWidth(const Object& object) {
    const Box& box = object.GetBox();
    float sum = 0;
    float widest = 0;
    int count = 0;
    for (const auto& child : object.ChildList()) {
        if (IsInFlow(*child)) {
            const float width = Wanted({child.get()}, kX, kUnbounded);
            sum += width;
            widest = std::max(widest, width);
            ++count;
        }
    }
    // Widths of 100, 50 and 30 with a gap of 10 make 180 + 20 = 200.
    if (count > 0 && box.flow == Flow::Row)
        return sum + box.gap * (count - 1);
    if (count == 0 || box.flow != Flow::Grid)
        return widest;
    const int lanes = std::max(box.lanes, 1);
    // Seven children in 2 lanes make 2 columns when gridAxis is kY, else (7 + 1) / 2 = 4, rounded
    // up. With cells 100 wide and a gap of 10, four columns take 110 * 4 - 10 = 430.
    const int columns = box.gridAxis == kY ? lanes : (count + lanes - 1) / lanes;
    return ((box.cell.x > 0 ? box.cell.x : widest) + box.gap) * columns - box.gap;
}

float Solver::HeightFor(const Object& object, float width) {
    std::optional<Vec2>& known = object.GetPlacement().heightForWidth;
    // Only the last width is remembered, so asking for a different one measures again.
    if (!known || known->x != width) {
        ++m_workDone;
        const float room = std::max(0.f, width - object.GetBox().padding.Total().x);
        float content =
            LargestGraphic(object, [&](const Graphic& graphic) { return graphic.HeightFor(room); });
        for (const Slot& slot : PlaceChildren(object, {room, kUnbounded}))
            content = std::max(content, slot.corner.y + slot.size.y);
        known = Vec2(width, AroundContent(object.GetBox(), kY, content));
    }
    return known->y;
}

float Solver::Wanted(const Slot& slot, int axis, float room) {
    const Box& box = slot.object->GetBox();
    const Length& length = box.size[axis];
    float size = length.value;
    // A percentage of unbounded room has no value, so such a child falls through to its natural
    // size.
    if (length.unit == Length::Unit::Percent && room != kUnbounded)
        size = room * length.value / 100;
    else if (length.unit != Length::Unit::Fixed)
        size = axis == kX ? NaturalWidth(*slot.object)
                          : HeightFor(*slot.object, slot.size.x - box.margin.Total().x);
    // The minimum is applied last and wins over a smaller maximum. Margins come after both, so the
    // limits bind the box itself.
    return std::max(std::min(size, box.maxSize[axis]), box.minSize[axis]) + box.margin.Total()[axis];
}

std::vector<Solver::Slot> Solver::PlaceChildren(const Object& parent, Vec2 room) {
    std::vector<Slot> slots;
    for (const auto& child : parent.ChildList()) {
        if (IsInFlow(*child))
            slots.push_back({child.get()});
    }
    const Box& box = parent.GetBox();
    if (box.flow == Flow::Stack) {
        for (Slot& slot : slots)
            PlaceInStack(box, slot, room);
    } else if (box.flow == Flow::Grid) {
        PlaceInGrid(box, slots, room);
    } else {
        PlaceInLine(box, slots, room, box.flow == Flow::Row ? kX : kY);
    }
    return slots;
}

void Solver::Arrange(Object& object, const Rect& rect, bool parentRightToLeft) {
    const Box& box = object.GetBox();
    const bool rightToLeft = parentRightToLeft && box.mirrors;
    const Vec2 size = rect.Size();
    Placement& placement = object.GetPlacement();
    const bool same =
        glm::distance(placement.rect.Size(), size) < 0.01f && placement.rightToLeft == rightToLeft;
    // The rectangle is stored even when the walk stops below: places are relative to the parent,
    // so an object that only moved takes its contents along.
    placement.rect = rect;
    placement.rightToLeft = rightToLeft;
    // The flag is cleared before any callback, so a change made in OnLayout sets it again and is
    // picked up by the next update.
    if (!std::exchange(placement.dirty, false) && same)
        return;

    ++m_workDone;
    const auto arrangeSlot = [&](const Slot& slot, Vec2 origin) {
        const Box& childBox = slot.object->GetBox();
        Rect place = Rect::At(origin + slot.corner + childBox.offset, slot.size).Inside(childBox.margin);
        // Margins larger than the slot would turn the rectangle inside out; it becomes empty
        // instead.
        place.max = glm::max(place.min, place.max);
        // In a width of 300, a place from 10 to 110 becomes 190 to 290.
        if (rightToLeft)
            place = {{size.x - place.max.x, place.min.y}, {size.x - place.min.x, place.max.y}};
        Arrange(*slot.object, place, rightToLeft);
    };
    for (const Slot& slot : PlaceChildren(object, glm::max(size - box.padding.Total(), 0.f)))
        arrangeSlot(slot, box.padding.before);
    for (Object* child : object.Children()) {
        // Overlays get the whole size, ignoring the padding, and have no influence on the measured
        // size.
        if (Slot slot{child}; child->IsActive() && child->GetBox().overlay) {
            PlaceInStack({}, slot, size);
            arrangeSlot(slot, Vec2(0));
        }
    }
    // Children were arranged above, so their OnLayout calls come before this one.
    object.Notify([](Component& component) { component.OnLayout(); });
}

} // namespace engine
