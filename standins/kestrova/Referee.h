#pragma once

#include <deque>

#include "standins/kestrova/Restart.h"

namespace kestrova {

/// Keeps the time and the laws. Every stoppage is a short script of phases that ends in a restart.
class Referee {
public:
    /// What the players do meanwhile.
    enum class Scene { Play, Pause, Celebrate, WalkOff, SetUp, WindUp };

    explicit Referee(World& world);

    /// Judges the tick that has just been played, or moves a stoppage on.
    void Step();

    Scene CurrentScene() const { return m_phase.scene; }
    bool IsOver() const { return m_phase.state == PlayState::GameOver; }
    const Restart& NextRestart() const { return m_restart; }
    /// The scorer of the last goal, if there has been one.
    Player* Scorer() const { return m_scorer; }

    /// Fills in the clock, the play state and the last goal.
    void Write(StateView& view) const;

private:
    struct Phase {
        PlayState state = PlayState::FirstHalfKickOff;
        float seconds = 0;
        Scene scene = Scene::Pause;
    };

    void Judge();
    void JudgeIncident(const Incident& incident);
    void JudgeFoul(const Incident& incident);
    void JudgeGoalLine();
    void AwardGoal();
    bool IsTimeUp() const;
    void EndHalf();

    /// Stops play, goes through `phases`, and then gives the restart.
    void Stop(std::initializer_list<Phase> phases, const Restart& restart);
    void BallOut(const Restart& restart);
    void EnterNextPhase();
    PlayState StateOf(RestartKind kind) const;

    World& m_world;
    std::deque<Phase> m_script;
    Phase m_phase;
    Restart m_restart;
    PlayState m_previousState = PlayState::FirstHalfKickOff;
    float m_stateAge = 0;
    FoulKind m_foul = FoulKind::None;
    int m_firstKickOff;
    bool m_secondHalf = false;
    int m_halfTicks = 0; ///< stays 0 until the half's first kick
    Player* m_scorer = nullptr;
    const Player* m_assist = nullptr;
};

} // namespace kestrova
