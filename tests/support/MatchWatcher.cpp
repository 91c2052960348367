/*
 * Plays a match through the engine's public interface and checks what a client would see after
 * each step. `WatchMatch` reads a frame before and after an update and gives both to a `Watcher`,
 * which times the states, counts the goals and keeps the first broken rule as text. A broken rule
 * does not stop the match: the watch ends at `GameOver` or when the time limit is passed, and
 * `Finish` then adds the checks that need the whole match.
 */
#include "tests/support/MatchWatcher.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/glm.hpp>

namespace prxm2 {
namespace {

using Engine = KZPLiveMarshalling;
using enum ePlayState;

constexpr double kShortestMatch = 300;
// This limit also ends the watch, so a match that never reaches `GameOver` stops here and then
// fails the length check.
constexpr double kLongestMatch = 480;
constexpr float kFastestRun = 12;

int Total(const sGameState::PerSide& figure) {
    return figure[0] + figure[1];
}

bool IsOneOf(ePlayState state, std::initializer_list<ePlayState> states) {
    return std::ranges::find(states, state) != states.end();
}

// Expects two different states, since `CheckState` returns early when nothing changed. States
// without a case of their own, such as the free kicks and `BeforeKickOff`, may lead only to
// `PlayIng`.
bool MayFollow(const sGameState& before, const sGameState& now) {
    const ePlayState next = now.ePlayMode;
    switch (before.ePlayMode) {
    case PlayIng:
        return IsOneOf(next, {Goal, Whistle, ThrowIn, Corners, GoalKick, GK_Catch}) ||
               (now.bSecondHalf ? next == GameOver && now.iMin == 90
                                : next == HalfTimeScene && now.iMin == 45);
    case Goal: return next == Celemony;
    // `HalfTime` also serves as the wait before a kick-off in the second half, so a celebration
    // leads there after the interval and to `BeforeKickOff` before it.
    case Celemony: return next == (now.bSecondHalf ? HalfTime : BeforeKickOff);
    case HalfTimeScene: return next == HalfTime && now.bSecondHalf;
    case Whistle:
        // The kind of foul is read from the earlier frame, because `CheckFigures` wants it cleared
        // once a free kick or a penalty begins.
        return before.eFoulType == eNotiFoulKind::OFFSIDE
                   ? next == Offside
                   : IsOneOf(next, {Card_Yellow, FreeKick, PenaltyKick});
    case Card_Yellow: return IsOneOf(next, {FreeKick, PenaltyKick});
    case Offside: return next == IndirectFreeKick;
    default: return next == PlayIng;
    }
}

// One sum is enough: a NaN or an infinity in any part carries through, and opposite infinities add
// up to NaN.
bool IsFinite(glm::vec3 v) {
    return std::isfinite(v.x + v.y + v.z);
}

class Watcher {
public:
    explicit Watcher(float step) : m_step(step) {}

    void Look(const MatchFrame& before, const MatchFrame& now) {
        m_match.seconds += m_step;
        m_held += m_step;
        // Counts the time since open play across several states, while `m_held` counts the current
        // state alone.
        m_stopped = before.state.ePlayMode == PlayIng ? 0 : m_stopped + m_step;
        // A goal and the interval are several scenes, each with a limit of its own.
        if (IsOneOf(before.state.ePlayMode, {Goal, Celemony, HalfTimeScene}))
            m_stopped = 0;
        CheckMovement(before, now);
        CheckFigures(now.state);
        CheckState(before.state, now.state);
        // Stored last, so a fault found during this frame is reported with the state that came
        // before it.
        m_match.result = now.state;
    }

    bool IsDone() const { return m_match.result.ePlayMode == GameOver || m_match.seconds > kLongestMatch; }

    WatchedMatch Finish() {
        Require(m_match.seconds >= kShortestMatch && m_match.seconds <= kLongestMatch, "the match's length");
        Require(m_score == m_match.result.iScore, "every goal is shown");
        return m_match;
    }

private:
    // Keeps the first failure only, as later ones are often its consequences.
    void Require(bool holds, const char* promise) {
        if (!holds && m_match.fault.empty())
            m_match.fault = fmt::format("{} (after {:.2f} s, in state {})", promise, m_match.seconds,
                                        static_cast<int>(m_match.result.ePlayMode));
    }

    void CheckMovement(const MatchFrame& before, const MatchFrame& now) {
        // Positions may be reset around a stoppage, so the limits on distance and speed hold only
        // when both frames are in open play. With a step of 0.1 s the ball may then move less than
        // 4.5 units.
        const bool openPlay = before.state.ePlayMode == PlayIng && now.state.ePlayMode == PlayIng;
        Require(IsFinite(now.ball.kPos) && IsFinite(now.ball.kVal), "the ball's values are numbers");
        Require(now.ball.kPos.y > 0.149f, "the ball is above ground");
        Require(!openPlay || glm::distance(before.ball.kPos, now.ball.kPos) < 45 * m_step,
                "the ball never jumps");
        for (size_t i = 0; i < now.players.size(); ++i) {
            const sPlayerData& player = now.players[i];
            Require(IsFinite(player.kPos + player.kVal + player.kTargetPos) &&
                        std::isfinite(player.fAnimMoveParam1 + player.fAnimMoveParam2 +
                                      player.fAnimStateParam1 + player.fAnimStateParam2),
                    "a player's values are numbers");
            // A quaternion is a pure rotation only at length 1. One that is all zeros, or holds a
            // NaN, fails here as well.
            Require(std::abs(glm::length(player.kQuternion) - 1) < 0.01f, "a facing is a rotation");
            // The speed is measured from the positions and also read from the player's own
            // velocity, and the larger of the two must stay within the limit.
            const float speed = glm::distance(before.players[i].kPos, player.kPos) / m_step;
            Require(!openPlay || std::max(speed, glm::length(player.kVal)) <= kFastestRun,
                    "nobody runs too fast");
        }
    }

    void CheckFigures(const sGameState& state) {
        for (const size_t side : {sGameState::kHome, sGameState::kAway}) {
            Require(state.iScore[side] <= state.iShootOnTarget[side] &&
                        state.iShootOnTarget[side] <= state.iShootCount[side],
                    "goals <= on target <= shots");
            Require(state.iPassSuccess[side] <= state.iPassAll[side], "completed passes <= passes");
        }
        Require(Total(state.iPossetion) == 99, "possession sums to 99");
        Require((state.eFoulType != eNotiFoulKind::NONE) ==
                    IsOneOf(state.ePlayMode, {Whistle, Card_Yellow, Offside}),
                "the foul kind is set only around the whistle");
    }

    void CheckState(const sGameState& before, const sGameState& now) {
        Require(now.iMin * 60 + now.iSec >= before.iMin * 60 + before.iSec, "the clock never goes back");
        // The whole stoppage must stay under 6 s and a single state under 4.5 s. Open play has no
        // limit, and the scenes around a goal or the interval do not add to the 6 s.
        Require(m_stopped < 6 && (before.ePlayMode == PlayIng || m_held < 4.5f), "stoppages are short");
        if (now.ePlayMode == before.ePlayMode)
            return;
        // Just under 0.5, because many small float steps may add up to slightly less than the
        // exact time.
        Require(m_held >= 0.499f, "every state is held for half a second");
        Require(MayFollow(before, now), "the order of the states");
        // Reset only after the check above has used the old state's time.
        m_held = 0;
        if (now.ePlayMode == Goal)
            CheckGoal(now);
    }

    void CheckGoal(const sGameState& state) {
        const int scorer = state.mainPlayerIndex;
        // -1 means no assist and must be tested before the division below, which would round it to
        // 0, the home side.
        const int assist = state.assistPlayerIndex;
        ++m_score[scorer < kPlayersPerSide ? sGameState::kHome : sGameState::kAway];
        Require(state.iScore == m_score && scorer % kPlayersPerSide < 11, "a goal goes to the scorer's side");
        Require(assist == -1 || (assist != scorer && assist / kPlayersPerSide == scorer / kPlayersPerSide),
                "an assist is a teammate's");
    }

    float m_step;
    WatchedMatch m_match;
    float m_held = 0;
    float m_stopped = 0;
    // Counted from entries into `Goal`, apart from the engine's own score. It starts at 0:0, so
    // the watch must begin before the first goal.
    sGameState::PerSide m_score{};
};

} // namespace

// Each side has a block of `kPlayersPerSide` indices whose first 11 are read. Frame entry 13 is
// therefore index `kPlayersPerSide` + 2, the third away starter.
MatchFrame MatchFrame::Read() {
    MatchFrame frame;
    Engine::Interface_GetGameStateData(frame.state);
    Engine::Interface_GetBallData(frame.ball);
    for (int i = 0; i < std::ssize(frame.players); ++i)
        Engine::Interface_GetPRData(i / 11 * kPlayersPerSide + i % 11, frame.players[i]);
    return frame;
}

WatchedMatch WatchMatch(float step, const std::function<void(const MatchFrame&)>& onFrame) {
    Watcher watcher(step);
    for (MatchFrame before = MatchFrame::Read(); !watcher.IsDone();) {
        Engine::Interface_UpdateFootballGame(step);
        const MatchFrame now = MatchFrame::Read();
        watcher.Look(before, now);
        if (onFrame)
            onFrame(now);
        before = now;
    }
    return watcher.Finish();
}

// Does not stop at `GameOver`: it runs the full 480 s, which is 320 updates at the default step.
sGameState FinishMatch(float step) {
    for (double seconds = 0; seconds < kLongestMatch; seconds += step)
        Engine::Interface_UpdateFootballGame(step);
    sGameState state;
    Engine::Interface_GetGameStateData(state);
    return state;
}

} // namespace prxm2
