#pragma once

#include "standins/kestrova/Goalkeeper.h"
#include "standins/kestrova/Referee.h"

namespace kestrova {

/// One match, from the kick-off to the final whistle, after which nothing moves.
class Match {
public:
    Match(const std::array<TeamSheet, 2>& sheets, uint64_t seed);

    /// Plays as many whole ticks as have now fallen due, so the match is the same however time is cut up.
    void Advance(float seconds);
    void SetTactics(int side, const TacticsRecord& tactics);

    /// `index` is 0-35.
    PlayerView ViewOfPlayer(int index) const;
    BallView ViewOfBall() const;
    StateView ViewOfState() const;

private:
    void Tick();
    void Plan();
    void PlayBall();
    void MoveDeadBall();
    float Blend() const;

    World m_world;
    Referee m_referee;
    ShotStopping m_shotStopping;
    double m_unplayedSeconds = 0;
    int m_ticks = 0;
};

} // namespace kestrova
