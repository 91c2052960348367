/*
 * Answers questions about a grid's cells from its layout box and its first active child.
 */
#include "engine/widgets/Grid.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Grid::Reposition() {
    UpdateLayout();
}

Vec2 Grid::CellSize() const {
    const Box& box = GetObject().GetBox();
    const auto children = GetObject().ChildList();
    const auto first = std::ranges::find_if(children, &Object::IsActive);
    const Vec2 measured =
        first == children.end() ? Vec2(0) : SizeOf(**first) + (*first)->GetBox().margin.Total();
    // Chosen for each axis: a fixed cell of (0, 40), a measured one of (120, 30) and a gap of 4
    // give (124, 44).
    return glm::mix(measured, box.cell, glm::greaterThan(box.cell, Vec2(0))) + box.gap;
}

int Grid::Lanes() const {
    const Box& box = GetObject().GetBox();
    const int across = 1 - box.gridAxis;
    if (box.lanes > 0 || box.cell[across] <= 0)
        return std::max(box.lanes, 1);
    const float room = SizeOf(GetObject())[across] - box.padding.Total()[across];
    // The last cell needs no gap after it, so one is added to the room: 316 wide with cells of 100
    // and gaps of 8 holds 324 / 108 = 3.
    return std::max(1, static_cast<int>((room + box.gap + 0.01f) / CellSize()[across]));
}

ENGINE_COMPONENT(Grid, Component) {}

} // namespace engine
