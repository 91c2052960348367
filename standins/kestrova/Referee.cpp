/*
 * Runs the match clock and decides after each tick whether play goes on. During play `Judge` looks
 * for one reason to stop; `Stop` then queues the phases of the stoppage, followed by the set-up
 * and the run-up of the restart. `Step` counts the current phase down and `EnterNextPhase` takes
 * the next, calling the restart's `SetUp`, `WindUp` and `Take` on the way. An empty queue means
 * open play.
 */
#include "standins/kestrova/Referee.h"

#include <utility>

namespace kestrova {
namespace {

using namespace tuning;

constexpr int kClockSecondsPerHalf = 45 * 60;
constexpr float kWoodwork = 0.12f;

} // namespace

// `Stop` already sets up the kick-off on the pitch, so the world has to be complete by now.
// `Match` declares it before the referee for that.
Referee::Referee(World& world) : m_world(world), m_firstKickOff(world.dice.Chance(0.5f) ? kHome : kAway) {
    Stop({}, {RestartKind::KickOff, m_firstKickOff});
}

void Referee::Step() {
    m_stateAge += kTick;
    // The clock starts with the first tick of play in a half and then runs on through stoppages.
    if (m_phase.scene == Scene::Play || m_halfTicks > 0)
        ++m_halfTicks;
    // Repeated subtraction leaves a small remainder in `seconds`, so a phase ends within half a
    // tick of zero rather than at zero exactly.
    if (m_phase.scene == Scene::Play)
        Judge();
    else if ((m_phase.seconds -= kTick) < kTick / 2)
        EnterNextPhase();
}

void Referee::Judge() {
    const Vec2 ball = m_world.ball.position;
    // The exchange clears the incident, so it is judged once. It goes before a ball over the line,
    // and the goal line goes before the touchline when the ball is past both.
    if (const auto incident = std::exchange(m_world.incident, std::nullopt))
        JudgeIncident(*incident);
    else if (!m_world.carrier && std::abs(ball.x) > pitch::kHalfLength)
        JudgeGoalLine();
    else if (!m_world.carrier && std::abs(ball.z) > pitch::kHalfWidth)
        BallOut({RestartKind::ThrowIn, 1 - m_world.lastTouch->side, pitch::Inside(ball, 0)});
    else if (IsTimeUp())
        EndHalf();
}

void Referee::JudgeIncident(const Incident& incident) {
    const int side = incident.player->side;
    if (incident.kind == Incident::Kind::Catch) {
        // A catch has no phases of its own, so the set-up begins at once.
        Stop({}, {RestartKind::KeeperBall, side, incident.spot});
    } else if (incident.kind == Incident::Kind::Offside) {
        m_foul = FoulKind::Offside;
        ++m_world.teams[1 - side].tally.freeKicks;
        Stop({{PlayState::Whistle, kShortestState}, {PlayState::Offside, kVerdictSeconds}},
             {RestartKind::IndirectFreeKick, 1 - side, pitch::Inside(incident.spot, 2)});
    } else {
        JudgeFoul(incident);
    }
}

void Referee::JudgeFoul(const Incident& incident) {
    Player& offender = *incident.player;
    Team& fouled = m_world.OpponentsOf(offender);
    // In the fouled team's frame the box they attack is the far one, so a foul there is a penalty.
    // `Frame` also turns the penalty spot back into pitch coordinates below.
    const Vec2 spot = fouled.Frame(incident.spot);
    ++offender.tally.fouls;
    m_foul = incident.kind == Incident::Kind::Trip ? FoulKind::Tackle : FoulKind::Collision;

    const bool penalty = pitch::InFarBox(spot);
    ++(penalty ? fouled.tally.penalties : fouled.tally.freeKicks);
    const Restart restart =
        penalty ? Restart{RestartKind::Penalty, fouled.side, fouled.Frame(pitch::kPenaltySpot)}
                : Restart{RestartKind::FreeKick, fouled.side, pitch::Inside(incident.spot, 1)};

    // Nobody is ever sent off, so nobody is booked twice.
    const Phase whistle{PlayState::Whistle, kWhistleSeconds};
    if (offender.tally.cards == 0 && m_world.dice.Chance(kYellowCard * (spot.x > 20 ? 1.5f : 0.7f))) {
        ++offender.tally.cards;
        Stop({whistle, {PlayState::YellowCard, kVerdictSeconds}}, restart);
    } else {
        Stop({whistle}, restart);
    }
}

void Referee::JudgeGoalLine() {
    Ball& ball = m_world.ball;
    // The home side attacks the negative end in both halves.
    Team& attackers = m_world.teams[ball.position.x < 0 ? kHome : kAway];
    // The share of the last tick's path covered at the line: from 52.1 to 52.9 it is 0.5. The
    // small offset keeps the two ends of the range apart.
    const float share =
        Ramp(pitch::kHalfLength, std::abs(ball.previous.x) - 1e-4f, std::abs(ball.position.x));
    const Vec2 crossing = Mix(ball.previous, ball.position, share);
    const float height = Mix(ball.previousHeight, ball.height, share);
    // Negative inside the goal, positive outside. Crossing 3.5 m from the centre at a height of 1
    // m gives -0.16, a goal; 3.7 m gives 0.04, which is within the woodwork's 0.12.
    const float outside = std::max(std::abs(crossing.z) - pitch::kGoalHalfWidth, height - pitch::kGoalHeight);
    const float flank = Sign(attackers.Frame(crossing).z);

    if (std::abs(outside) < kWoodwork) {
        // Back inside the line, or the next tick would judge the same crossing again.
        ball.position = pitch::Inside(crossing, kBallRadius);
        const Vec2 rebound = TurnedRight({-ball.velocity.x, ball.velocity.z}, m_world.dice.Error(0.25f));
        m_world.Deflect(*m_world.lastTouch, rebound * 0.5f, ball.climb / 2);
    } else if (outside < 0 && m_world.flight.kicker->side == attackers.side) {
        // Own goals do not exist: a deflected ball stays the kicker's, and a defender's own gives a corner.
        AwardGoal();
    } else if (m_world.lastTouch->side == attackers.side) {
        BallOut({RestartKind::GoalKick, 1 - attackers.side,
                 attackers.Frame({pitch::kHalfLength - 5.5f, 5 * flank})});
    } else {
        ++attackers.tally.corners;
        const Vec2 flag{pitch::kHalfLength - 0.4f, (pitch::kHalfWidth - 0.4f) * flank};
        BallOut({RestartKind::Corner, attackers.side, attackers.Frame(flag)});
    }
}

void Referee::AwardGoal() {
    CountGoal(m_world);
    m_scorer = m_world.flight.kicker;
    // Copied now because setting up the kick-off clears `provider`. It may be null.
    m_assist = m_world.provider;
    Stop({{PlayState::Goal, kGoalSeconds, Scene::Celebrate},
          {PlayState::Celebration, kCelebrationSeconds, Scene::Celebrate}},
         {RestartKind::KickOff, 1 - m_scorer->side});
}

bool Referee::IsTimeUp() const {
    // Negative until the half has run its full length.
    const float added = static_cast<float>(m_halfTicks) * kTick - kHalfSeconds;
    // An attack gets a few seconds more, and a shot is allowed to arrive.
    const bool attack = m_world.teams[m_world.attackingSide].Frame(m_world.ball.position).x > 20;
    // A shot less than 1.2 s old holds up the whistle even when the longest added time is over.
    const bool shot = !m_world.carrier && m_world.flight.kind == KickKind::Shot && m_world.flight.age < 1.2f;
    return added >= (attack ? kLongestAddedTime : 0) && m_stateAge >= kShortestState && !shot;
}

void Referee::EndHalf() {
    if (m_secondHalf) {
        // This bypasses `Stop`, as no restart follows. The phase lasts zero seconds and leaves the
        // queue empty, which would mean play, so the referee must not be stepped once `IsOver` is
        // true.
        m_script = {{PlayState::GameOver}};
        EnterNextPhase();
        return;
    }
    Stop({{PlayState::Interval, kIntervalSeconds, Scene::WalkOff}},
         {RestartKind::KickOff, 1 - m_firstKickOff});
}

void Referee::BallOut(const Restart& restart) {
    Stop({{StateOf(restart.kind), kBallOutSeconds}}, restart);
}

void Referee::Stop(std::initializer_list<Phase> phases, const Restart& restart) {
    // Stored first, since `EnterNextPhase` may call its `SetUp` before this method returns.
    m_restart = restart;
    m_script = phases;
    if (restart.kind != RestartKind::KeeperBall)
        m_world.carrier = nullptr;

    const bool interval = !m_script.empty() && m_script.front().state == PlayState::Interval;
    const bool opening = interval || m_halfTicks == 0;
    // `m_secondHalf` changes only when the interval ends, so `StateOf` would still name the first
    // half here.
    const PlayState state = interval ? PlayState::SecondHalfKickOff : StateOf(restart.kind);
    const bool slow = restart.kind == RestartKind::GoalKick || restart.IsSetPiece(m_world);
    const float setUp = opening ? kOpeningSeconds : slow ? kFullSetUpSeconds : kQuickSetUpSeconds;
    m_script.push_back({state, setUp, Scene::SetUp});
    m_script.push_back({state, kRunUpSeconds, Scene::WindUp});

    // The client looks only once a frame, so even open play is shown for a moment before it is stopped.
    if (m_phase.state == PlayState::Playing && m_stateAge < kShortestState)
        m_script.push_front({PlayState::Playing, kShortestState - m_stateAge});
    EnterNextPhase();
}

void Referee::EnterNextPhase() {
    const PlayState before = m_phase.state;
    if (m_script.empty()) {
        m_phase = {PlayState::Playing, 0, Scene::Play};
    } else {
        m_phase = m_script.front();
        m_script.pop_front();
    }
    // Neighbouring phases with the same state, such as set-up and run-up, count as one showing and
    // keep its age.
    if (m_phase.state != before) {
        m_previousState = before;
        m_stateAge = 0;
    }
    // This has to come before the set-up below. With the ticks at 0 the clock waits for the second
    // kick-off.
    if (before == PlayState::Interval) {
        m_secondHalf = true;
        m_halfTicks = 0;
    }

    if (m_phase.scene == Scene::SetUp) {
        m_foul = FoulKind::None;
        m_restart.SetUp(m_world);
    } else if (m_phase.scene == Scene::WindUp) {
        m_restart.WindUp(m_world);
    } else if (m_phase.scene == Scene::Play) {
        m_restart.Take(m_world);
    }
}

PlayState Referee::StateOf(RestartKind kind) const {
    switch (kind) {
    case RestartKind::ThrowIn: return PlayState::ThrowIn;
    case RestartKind::Corner: return PlayState::Corner;
    case RestartKind::GoalKick: return PlayState::GoalKick;
    case RestartKind::KeeperBall: return PlayState::KeeperBall;
    case RestartKind::FreeKick: return PlayState::FreeKick;
    case RestartKind::IndirectFreeKick: return PlayState::IndirectFreeKick;
    case RestartKind::Penalty: return PlayState::Penalty;
    case RestartKind::KickOff: break;
    }
    return m_secondHalf ? PlayState::SecondHalfKickOff : PlayState::FirstHalfKickOff;
}

void Referee::Write(StateView& view) const {
    // The clock waits at 45 and 90 minutes through added time.
    const float played = std::min(1.0f, static_cast<float>(m_halfTicks) * kTick / kHalfSeconds);
    const int clock =
        (m_secondHalf ? kClockSecondsPerHalf : 0) + static_cast<int>(played * kClockSecondsPerHalf);
    view.secondHalf = m_secondHalf;
    view.gameOver = IsOver();
    view.minute = clock / 60;
    view.second = clock % 60;
    view.state = m_phase.state;
    view.previousState = m_previousState;
    view.foul = m_foul;
    view.scorer = m_scorer ? m_scorer->index : 0;
    view.assist = m_assist ? m_assist->index : -1;
}

} // namespace kestrova
