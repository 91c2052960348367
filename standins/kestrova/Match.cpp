/*
 * Runs the match in ticks of fixed length and offers views of it between them. Advance saves up
 * the time it is given and spends it in whole ticks. Each Tick plans when due, moves the players,
 * moves the ball by the rules of the current scene, and lets the referee judge the result last.
 * All of it works on the one m_world, which the referee is also given.
 */
#include "standins/kestrova/Match.h"

#include "standins/kestrova/Animation.h"
#include "standins/kestrova/Carrier.h"
#include "standins/kestrova/Chase.h"
#include "standins/kestrova/Defence.h"
#include "standins/kestrova/Duels.h"
#include "standins/kestrova/Scenes.h"
#include "standins/kestrova/Shape.h"
#include "standins/kestrova/Support.h"
#include "standins/kestrova/Touches.h"

namespace kestrova {
namespace {

using namespace tuning;
using Scene = Referee::Scene;

/// Later plans overrule earlier ones: first everybody gets a place, then a few are sent to the ball.
void PlanOpenPlay(World& world) {
    PlanSupport(world);
    PlanMarking(world);
    for (Team& team : world.teams)
        PlanKeeper(world, team);
    if (world.carrier)
        PlanPressing(world);
    else
        PlanChase(world);
}

PlayerView ViewOfSubstitute(int side, int seat) {
    const float x = static_cast<float>(side == kHome ? 5 + seat : -5 - seat);
    return {.position = {x, 0, -pitch::kHalfWidth - pitch::kRunOff},
            .rotation = {0, 0, 0, 1},
            .side = side,
            .behaviour = Behaviour::Wait,
            .rating = kPlainRating};
}

} // namespace

// The referee is built from m_world, so m_world has to be declared before it.
Match::Match(const std::array<TeamSheet, 2>& sheets, uint64_t seed)
    : m_world(sheets, seed), m_referee(m_world) {}

void Match::Advance(float seconds) {
    // An infinite time would never run down, and NaN would spoil the saved time for good.
    if (!std::isfinite(seconds) || seconds <= 0)
        return;
    // What is left over, less than a tick, waits for the next call and sets the blend.
    for (m_unplayedSeconds += seconds; m_unplayedSeconds >= kTick && !m_referee.IsOver();
         m_unplayedSeconds -= kTick)
        Tick();
}

// The side is used as an index unchecked, so the caller must pass a valid one.
void Match::SetTactics(int side, const TacticsRecord& tactics) {
    if (!m_referee.IsOver())
        m_world.teams[side].SetTactics(tactics);
}

void Match::Tick() {
    // The counter is tested before it goes up, so the very first tick plans.
    if (m_ticks++ % kTicksPerPlan == 0)
        Plan();
    for (Team& team : m_world.teams)
        for (Player& player : team.players)
            player.Step(m_world.ball.position);
    KeepBodiesApart(m_world);
    if (m_referee.CurrentScene() == Scene::Play)
        PlayBall();
    else
        MoveDeadBall();
    m_referee.Step();
}

void Match::Plan() {
    switch (m_referee.CurrentScene()) {
    case Scene::Play: PlanOpenPlay(m_world); break;
    case Scene::Pause: PlanPause(m_world); break;
    case Scene::Celebrate: PlanCelebration(m_world, *m_referee.Scorer()); break;
    case Scene::WalkOff: PlanWalkOff(m_world); break;
    case Scene::SetUp:
    case Scene::WindUp: m_referee.NextRestart().Plan(m_world); break;
    }
}

void Match::PlayBall() {
    ++m_world.teams[m_world.attackingSide].tally.ticksInPossession;
    m_world.attackAge += kTick;
    if (m_world.carrier) {
        CarryBall(m_world);
        StepCarrier(m_world);
        // StepCarrier may have parted him from the ball, and ResolveDuels needs a carrier.
        if (m_world.carrier)
            ResolveDuels(m_world);
        return;
    }
    m_world.flight.age += kTick;
    m_world.ball.Step(kTick);
    // The dive goes before ordinary touches, and a keeper who has just held the ball leaves none
    // to resolve. A ball off the pitch is not touched either.
    m_shotStopping.Step(m_world);
    if (!m_world.carrier && pitch::Contains(m_world.ball.position))
        ResolveTouches(m_world);
}

void Match::MoveDeadBall() {
    if (!m_world.carrier) {
        m_world.ball.Step(kTick);
        m_world.ball.Confine();
    } else if (m_world.inHands) {
        // A ball that has a carrier but is not in his hands stays where it lies.
        CarryBall(m_world);
    }
}

float Match::Blend() const {
    // Half a tick saved up gives 0.5. After the end it is 1, the final state.
    return m_referee.IsOver() ? 1 : static_cast<float>(m_unplayedSeconds / kTick);
}

PlayerView Match::ViewOfPlayer(int index) const {
    // Indices run through one squad and then the other, and places from kStarters on are
    // substitutes with a made-up view.
    const int side = index / kSquadSize;
    const int position = index % kSquadSize;
    if (position >= kStarters)
        return ViewOfSubstitute(side, position - kStarters);
    const Player& player = m_world.teams[side].players[position];
    PlayerView view = ViewOf(m_world, player, Blend());
    view.rating = m_referee.IsOver() ? Rating(m_world, player) : kPlainRating;
    return view;
}

BallView Match::ViewOfBall() const {
    BallView view = ViewOf(m_world.ball, Blend());
    if (m_referee.IsOver())
        view.velocity = {};
    return view;
}

StateView Match::ViewOfState() const {
    StateView view{};
    // Dereferenced unchecked, so lastTouch must be set from the start.
    view.ballPlayer = m_world.lastTouch->index;
    m_referee.Write(view);
    WriteStatistics(m_world, view);
    return view;
}

} // namespace kestrova
