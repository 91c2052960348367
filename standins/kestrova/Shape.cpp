/*
 * Turns cells of the formation grid into points in a team's frame. The constructor reduces the
 * ball's near future and the side in possession to a back line, a front line, a half width and a
 * slide, and Spot reads those four. KickOffSpot runs the same grid on fixed measures. Pace and the
 * separation of overlapping bodies are worked out here as well.
 */
#include "standins/kestrova/Shape.h"

namespace kestrova {
namespace {

using namespace tuning;

/// How far up the shape each row stands, and how far to the left each column.
constexpr std::array kRowDepth{1.0f, 0.8f, 0.56f, 0.32f, 0.0f};
constexpr std::array kColumnOffset{1.0f, 0.38f, 0.0f, -0.38f, -1.0f};

constexpr float kShoveSpeed = 1.2f;

// Row and column index the tables directly, so both must be 0 to 4. The goal row, 5, has no entry.
Vec2 GridPoint(Cell cell, float back, float front, float halfWidth) {
    return {Mix(back, front, kRowDepth[cell.row]), kColumnOffset[cell.column] * halfWidth};
}

} // namespace

Shape::Shape(const World& world, const Team& team)
    : m_focus(pitch::Inside(team.Frame(world.ball.position + world.ball.velocity * 0.5f), 0)) {
    if (world.attackingSide == team.side) {
        m_back = std::clamp(m_focus.x - kAttackBehindBall, -36.0f, 6.0f);
        // The offside cap comes last, so it can pull the front below 8.
        m_front =
            std::min(std::clamp(m_focus.x + kAttackAheadOfBall, 8.0f, 45.0f), world.OffsideLine(team) - 1);
        m_halfWidth = kAttackHalfWidth * team.style.width;
        m_slide = m_focus.z * kAttackSlide;
        return;
    }
    // The line drops to the edge of its box, and further only to stay behind the ball.
    const float line =
        std::clamp(m_focus.x - kDefenceBehindBall + team.style.line, -37.0f, team.style.line - 8);
    // With the focus at x = -40 the line stops at -37 or higher, staying 5 behind the ball makes
    // it -45, and -47 is the limit.
    m_back = std::max(std::min(line, m_focus.x - 5), -47.0f);
    m_front = std::clamp(m_focus.x + kDefenceAheadOfBall, -8.0f, 24.0f) + team.style.line;
    // A back line at -25 keeps the full width, and one at -45 has 80 percent of it.
    m_halfWidth = kDefenceHalfWidth * Mix(0.8f, 1.0f, Ramp(m_back, -45, -25));
    m_slide = m_focus.z * kDefenceSlide;
}

Vec2 Shape::Spot(Cell cell) const {
    return pitch::Inside(GridPoint(cell, m_back, m_front, m_halfWidth) + Vec2{0, m_slide}, 2);
}

Vec2 KickOffSpot(Cell cell) {
    return GridPoint(cell, -30, -3, 24);
}

float PaceFor(float distance, float fastest) {
    return Mix(kWalk, fastest, Ramp(distance, 0.5f, 6));
}

void KeepBodiesApart(World& world) {
    constexpr size_t kEveryone = 2 * kStarters;
    const auto playerAt = [&](size_t i) -> Player& {
        return world.teams[i / kStarters].players[i % kStarters];
    };
    std::array<Vec2, kEveryone> places;
    // Shoves are worked out from this copy, so the order in which players are moved does not
    // matter.
    for (size_t i = 0; i < kEveryone; ++i)
        places[i] = playerAt(i).position;

    std::array<Vec2, kEveryone> shoves;
    for (size_t a = 0; a < kEveryone; ++a) {
        for (size_t b = a + 1; b < kEveryone; ++b) {
            const Vec2 apart = places[a] - places[b];
            if (Dot(apart, apart) >= kBodyWidth * kBodyWidth)
                continue;
            const Vec2 shove = Unit(apart) * (kBodyWidth - Length(apart));
            shoves[a] += shove;
            shoves[b] += shove * -1;
        }
    }
    // The limit applies to the sum of a player's shoves, so a crowd cannot fling him away in one
    // tick.
    for (size_t i = 0; i < kEveryone; ++i)
        playerAt(i).position += Limited(shoves[i], kShoveSpeed * kTick);
}

} // namespace kestrova
