// How each kind of box shares its room among its children.

#include <algorithm>

#include "engine/layout/Solver.h"

namespace engine {
namespace {

/// How much of the spare room lies before something so aligned.
float Lead(Align align, float spare) {
    // An unbounded room has no far edge, so everything starts at 0. A negative spare gives a
    // negative lead: centred with -20, a child overhangs by 10 on each side.
    if (spare == kUnbounded || align == Align::Start || align == Align::Spread)
        return 0;
    return align == Align::End ? spare : spare / 2;
}

float Smallest(const Box& box, int axis) {
    return box.minSize[axis] + box.margin.Total()[axis];
}

float Largest(const Box& box, int axis) {
    // The minimum wins over a smaller maximum, which also keeps the bounds in order for
    // std::clamp.
    return std::max(box.maxSize[axis] + box.margin.Total()[axis], Smallest(box, axis));
}

bool FollowsContent(const Box& box, int axis) {
    return box.size[axis].unit == Length::Unit::Content;
}

} // namespace

// A child with a size of its own cannot stretch, and is centred instead.
void Solver::FitAcross(Slot& slot, int axis, float room, std::optional<Align> inherited, Align usual) {
    const Box& box = slot.object->GetBox();
    const Align align = box.anchor[axis].value_or(inherited.value_or(usual));
    const bool stretches = align == Align::Stretch && FollowsContent(box, axis) && room != kUnbounded;
    float size = stretches ? room : Wanted(slot, axis, room);
    // Only a child that follows its content gives way to the room: wanting 120 in a room of 100 it
    // gets 100, or 110 if that is its minimum.
    if (FollowsContent(box, axis))
        size = std::clamp(std::min(size, room), Smallest(box, axis), Largest(box, axis));
    slot.size[axis] = size;
    slot.corner[axis] = Lead(align, room - size);
}

void Solver::PlaceInStack(const Box& parent, Slot& slot, Vec2 room) {
    const std::optional<Vec2>& at = slot.object->GetBox().at;
    for (const int axis : {kX, kY}) {
        if (parent.scrollAxis == axis) {
            const float wanted = Wanted(slot, axis, room[axis]);
            slot.size[axis] = room[axis] == kUnbounded ? wanted : std::max(wanted, room[axis]);
            continue;
        }
        FitAcross(slot, axis, room[axis], parent.alignChildren[axis], at ? Align::Center : Align::Stretch);
        // The fraction places the centre: in a room of 200, 0.25 puts a child of 40 at 50 - 20 =
        // 30.
        if (at && room[axis] != kUnbounded)
            slot.corner[axis] = room[axis] * (*at)[axis] - slot.size[axis] / 2;
    }
}

// Children that grow share what the others leave. When even the others do not fit, those that follow their
// content give way in proportion.
void Solver::ShareLine(std::vector<Slot>& slots, float room, int axis) {
    float spare = room;
    float growth = 0;
    float give = 0;
    for (Slot& slot : slots) {
        const Box& box = slot.object->GetBox();
        const bool grows = box.grow > 0 && room != kUnbounded;
        // Growing children start at their minimum. In a room of 100, a fixed 40 leaves 60, and
        // grow values of 1 and 3 with no minimum get 15 and 45.
        slot.size[axis] = grows ? Smallest(box, axis) : Wanted(slot, axis, room);
        spare -= slot.size[axis];
        growth += box.grow;
        give += FollowsContent(box, axis) ? slot.size[axis] - Smallest(box, axis) : 0;
    }
    // Wanting 90 and 30 in a room of 90 makes spare -30 and give 120, so with no minimum each
    // loses a quarter, down to 67.5 and 22.5. The cap of 1 stops them at their minimum.
    for (Slot& slot : slots) {
        const Box& box = slot.object->GetBox();
        float& size = slot.size[axis];
        if (spare > 0 && spare != kUnbounded && box.grow > 0)
            size = std::min(size + spare * box.grow / growth, Largest(box, axis));
        else if (spare < 0 && give > 0 && FollowsContent(box, axis))
            size -= (size - Smallest(box, axis)) * std::min(1.f, -spare / give);
    }
}

void Solver::PlaceInLine(const Box& parent, std::vector<Slot>& slots, Vec2 room, int axis) {
    const auto fitAcross = [&](int cross, Align usual) {
        for (Slot& slot : slots)
            FitAcross(slot, cross, room[cross], parent.alignChildren[cross], usual);
    };
    const auto gaps = static_cast<float>(std::ssize(slots) - 1);
    float spare = room[axis] - parent.gap * gaps;
    // Widths are settled before heights whichever way the line runs, since a child's height can
    // depend on its width.
    if (axis == kY)
        fitAcross(kX, Align::Stretch);
    ShareLine(slots, spare, axis);
    if (axis == kX)
        fitAcross(kY, Align::Center);

    for (const Slot& slot : slots)
        spare -= slot.size[axis];
    const Align align = parent.alignChildren[axis].value_or(Align::Start);
    // Three children of 20 in a room of 100 with a gap of 5 leave 30, so each gap gains 15 and
    // they lie at 0, 40 and 80.
    const bool spreads = align == Align::Spread && gaps > 0 && spare > 0 && spare != kUnbounded;
    float position = Lead(align, spare);
    for (Slot& slot : slots) {
        slot.corner[axis] = position;
        position += slot.size[axis] + parent.gap + (spreads ? spare / gaps : 0);
    }
}

void Solver::PlaceInGrid(const Box& parent, std::vector<Slot>& slots, Vec2 room) {
    const int along = parent.gridAxis;
    const int across = 1 - along;
    const bool bounded = room[across] != kUnbounded;
    Vec2 cell = parent.cell;
    size_t lanes = std::max(parent.lanes, 1);
    // A line has one gap fewer than cells, so a gap is added to the room: 320 with cells of 100
    // and a gap of 10 gives 330 / 110 = 3 lanes. The 0.01 keeps rounding from losing a lane that
    // just fits.
    if (parent.lanes == 0 && cell[across] > 0 && bounded)
        lanes =
            std::max(1, static_cast<int>((room[across] + parent.gap + 0.01f) / (cell[across] + parent.gap)));
    if (cell[across] == 0 && bounded)
        cell[across] = (room[across] + parent.gap) / lanes - parent.gap;
    const float spare = room[across] - ((cell[across] + parent.gap) * lanes - parent.gap);

    Vec2 corner(0);
    for (size_t first = 0; first < slots.size(); first += lanes) {
        const auto line = std::span(slots).subspan(first, std::min(lanes, slots.size() - first));
        Vec2 size = cell;
        for (const int axis : {kX, kY}) {
            // Where the cell's side is 0, the largest child of the line sets it, so lines can
            // differ in height.
            for (Slot& slot : line)
                size[axis] =
                    cell[axis] > 0 ? cell[axis] : std::max(size[axis], Wanted(slot, axis, kUnbounded));
            for (Slot& slot : line)
                FitAcross(slot, axis, size[axis], std::nullopt, Align::Stretch);
        }
        // The spare is that of a full line, so a short last line begins where the others do.
        corner[across] = Lead(parent.alignChildren[across].value_or(Align::Start), spare);
        for (Slot& slot : line) {
            slot.corner += corner;
            corner[across] += size[across] + parent.gap;
        }
        corner[along] += size[along] + parent.gap;
    }
}

} // namespace engine
