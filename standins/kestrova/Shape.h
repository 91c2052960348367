#pragma once

#include "standins/kestrova/World.h"

namespace kestrova {

/// The formation grid laid over the pitch, stretched and slid to suit where the ball is.
/// All points are in the team's frame.
class Shape {
public:
    Shape(const World& world, const Team& team);

    /// The place of a grid cell.
    Vec2 Spot(Cell cell) const;

    /// Where the ball is about to be.
    Vec2 Focus() const { return m_focus; }
    float BackLine() const { return m_back; }

private:
    Vec2 m_focus;
    float m_back = 0;
    float m_front = 0;
    float m_halfWidth = 0;
    float m_slide = 0;
};

/// The place of a grid cell at a kick-off, in the team's frame.
Vec2 KickOffSpot(Cell cell);

/// A jog for a few metres and `fastest` for a long way.
float PaceFor(float distance, float fastest);

/// Eases apart players who stand in one another.
void KeepBodiesApart(World& world);

} // namespace kestrova
