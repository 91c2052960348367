/*
 * Plays a graph of animation states on one skeleton and makes the matrices that skin its meshes.
 * The constructor turns the graph's names into indices, so that an update finds parameters, states
 * and bones without comparing strings. Update takes at most one transition, moves on the clips of
 * the current, fading and echoing states, sends their events in time order and only then mixes the
 * new pose. That pose is local to each bone; ApplyLook turns one bone of it last, and Skinning
 * makes model matrices from it unless m_modelFresh says that m_model already holds them.
 */
#include "engine/anim3d/AnimationController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/draw3d/Space.h"

namespace engine {
namespace {

using Kind = AnimationGraph::Kind;
using Test = AnimationGraph::Condition::Test;

/// A time, pace or length that stops or runs away for ever when it is not a number or infinite, so it counts
/// as none; one below 0 does too.
float Finite(float value) {
    return std::isfinite(value) ? std::max(value, 0.f) : 0.f;
}

} // namespace

// Neither pointer may be null. m_bind copies m_pose, and both need m_skeleton, so the class must
// go on declaring the three in that order, which is the order they are initialised in.
AnimationController::AnimationController(std::shared_ptr<const Skeleton> skeleton,
                                         std::shared_ptr<const AnimationGraph> graph)
    : m_skeleton(std::move(skeleton)), m_graph(std::move(graph)), m_pose(m_skeleton->BindPose()),
      m_bind(m_pose) {
    // Values of every kind are kept as floats in the graph's order, so one index serves for a
    // parameter and its value.
    for (const AnimationGraph::Parameter& parameter : m_graph->parameters)
        m_values.push_back(parameter.initial);
    for (const AnimationGraph::State& state : m_graph->states) {
        // Later code relies on this without testing again: TakeTransitions reads the first motion,
        // Blend counts down from the number of motions, and Advance and Sample follow the clip
        // pointers.
        if (state.motions.empty() || std::ranges::any_of(state.motions, [](auto& m) { return !m.clip; }))
            throw DataError(fmt::format("the animation state \"{}\" has no clip", state.name));
        m_blendBy.push_back(state.blendBy.empty() ? -1 : Parameter(state.blendBy, Kind::Float));
        auto& bones = m_bones.emplace_back();
        for (const AnimationGraph::Motion& motion : state.motions)
            bones.push_back(motion.clip->BonesIn(*m_skeleton));
    }
    m_routes.resize(m_graph->states.size());
    for (const AnimationGraph::Transition& transition : m_graph->transitions) {
        const int from = transition.from.empty() ? -1 : StateNamed(transition.from);
        Route route{&transition, StateNamed(transition.to), {}};
        for (const AnimationGraph::Condition& condition : transition.when)
            route.parameters.push_back(ParameterNamed(condition.parameter));
        for (int state = 0; state < static_cast<int>(m_routes.size()); ++state) {
            // A transition from any state is copied to every state but its target, so it cannot
            // restart that target over and over: with three states, one to state 1 goes to the
            // lists of 0 and 2. One that names the same state at both ends is kept, and starts it
            // afresh.
            if (from < 0 ? state != route.to : state == from)
                m_routes[state].push_back(route);
        }
    }
    for (int parameter = 0; parameter < static_cast<int>(m_graph->parameters.size()); ++parameter) {
        if (m_graph->parameters[parameter].kind == Kind::Trigger)
            m_triggers.push_back(parameter);
    }
    // Filled from the finished routes, so a transition from any state counts as a test in each
    // state that it may leave.
    m_tests.assign(m_routes.size(), std::vector<char>(m_values.size(), 0));
    for (std::size_t state = 0; state < m_routes.size(); ++state) {
        for (const Route& route : m_routes[state]) {
            for (const int parameter : route.parameters)
                m_tests[state][parameter] = 1;
        }
    }
    // The bone is stored within the test; without a look-at it stays -1, which ApplyLook takes as
    // nothing to turn.
    if (m_graph->lookAt && (m_lookBone = m_skeleton->Find(m_graph->lookAt->bone)) < 0)
        throw DataError(fmt::format("the skeleton has no bone \"{}\" to look with", m_graph->lookAt->bone));
    if (m_graph->states.empty())
        throw DataError("an animation graph without states");
    // No state is playing yet, so this starts without a fade. Sampling at once gives GetPose and
    // Skinning a real pose before the first update.
    Start(0, 0);
    Sample(m_current, m_pose);
}

// Where two parameters share a name, the first is found.
int AnimationController::ParameterNamed(std::string_view name) const {
    const auto& parameters = m_graph->parameters;
    const auto found = std::ranges::find(parameters, name, &AnimationGraph::Parameter::name);
    if (found == parameters.end())
        throw DataError(fmt::format("no animation parameter \"{}\"", name));
    return static_cast<int>(found - parameters.begin());
}

// The widening goes one way: a float may be asked of an int parameter and a bool of a trigger, but
// asking for an int or a trigger needs that very kind.
int AnimationController::Parameter(std::string_view name, Kind kind) const {
    const int index = ParameterNamed(name);
    const auto found = m_graph->parameters.begin() + index;
    // Ints are read as floats by blends and conditions.
    const bool fits = found->kind == kind || (kind == Kind::Float && found->kind == Kind::Int) ||
                      (kind == Kind::Bool && found->kind == Kind::Trigger);
    if (!fits)
        throw DataError(fmt::format("the animation parameter \"{}\" is of another kind", name));
    return index;
}

int AnimationController::StateNamed(const std::string& name) const {
    const auto& states = m_graph->states;
    const auto found = std::ranges::find(states, name, &AnimationGraph::State::name);
    if (found == states.end())
        throw DataError(fmt::format("no animation state \"{}\"", name));
    return static_cast<int>(found - states.begin());
}

void AnimationController::SetFloat(std::string_view name, float value) {
    m_values[Parameter(name, Kind::Float)] = value;
}

// A float holds whole numbers exactly up to 16777216; beyond that, neighbouring ints may be stored
// as the same value.
void AnimationController::SetInt(std::string_view name, int value) {
    m_values[Parameter(name, Kind::Int)] = static_cast<float>(value);
}

void AnimationController::SetBool(std::string_view name, bool value) {
    m_values[Parameter(name, Kind::Bool)] = value ? 1.f : 0.f;
}

// Setting it again before it is used changes nothing: a trigger is a flag, not a count.
void AnimationController::SetTrigger(std::string_view name) {
    m_values[Parameter(name, Kind::Trigger)] = 1;
}

void AnimationController::ResetTrigger(std::string_view name) {
    m_values[Parameter(name, Kind::Trigger)] = 0;
}

float AnimationController::GetFloat(std::string_view name) const {
    return m_values[Parameter(name, Kind::Float)];
}

int AnimationController::GetInt(std::string_view name) const {
    return static_cast<int>(m_values[Parameter(name, Kind::Int)]);
}

bool AnimationController::GetBool(std::string_view name) const {
    return m_values[Parameter(name, Kind::Bool)] != 0;
}

// The target is kept and applied by every update until ClearLookAt, so a moving one must be set
// again.
void AnimationController::SetLookAt(Vec3 target, float weight) {
    m_look = LookTarget{target, std::clamp(weight, 0.f, 1.f)};
}

const std::string& AnimationController::CurrentState() const {
    return m_graph->states[m_current.state].name;
}

bool AnimationController::Passes(const AnimationGraph::Condition& condition, int parameter) const {
    const float value = m_values[parameter];
    switch (condition.test) {
    case Test::Greater: return value > condition.value;
    case Test::Less: return value < condition.value;
    case Test::Equals: return value == condition.value;
    case Test::NotEquals: return value != condition.value;
    case Test::IsFalse: return value == 0;
    // IsTrue comes here, which is also how a set trigger passes.
    default: return value != 0;
    }
}

// The live footballer's triggers are each meant for the states that test them: the dribble and the
// celebration are set, step after step, for the free states that start them, and the end of an action by
// the clip of that action, for its way out. One that the state being played does not test was set for a
// state already left (the end of a kick that is fading out, or of a step between halves), and would let
// the next kick out as soon as it may leave, whatever the action code says.
void AnimationController::ResetUntestedTriggers() {
    const std::vector<char>& tests = m_tests[m_current.state];
    for (const int trigger : m_triggers) {
        if (!tests[trigger])
            m_values[trigger] = 0;
    }
}

// The routes are in the graph's order and the first that passes is taken, so of two that could
// pass, the earlier in the graph wins.
void AnimationController::TakeTransitions() {
    for (const Route& route : m_routes[m_current.state]) {
        const AnimationGraph::Transition& transition = *route.transition;
        // The first motion stands for all, since they keep to one fraction. Progress counts whole
        // laps, so a looping clip of 2 seconds that is 1 second into its second lap is at 1.5.
        if (transition.after && m_current.motions.front().Progress() < *transition.after)
            continue;
        const auto& when = transition.when;
        bool passes = true;
        for (std::size_t condition = 0; passes && condition < when.size(); ++condition)
            passes = Passes(when[condition], route.parameters[condition]);
        if (!passes)
            continue;
        // Only the triggers that this transition tests are used up. Those of a transition that
        // failed stay set, and may pass in a later update.
        for (const int parameter : route.parameters) {
            if (m_graph->parameters[parameter].kind == Kind::Trigger)
                m_values[parameter] = 0;
        }
        Start(route.to, transition.fade);
        // The routes of the state just started wait for the next update, so one update never runs
        // through a chain of states.
        return;
    }
}

void AnimationController::Start(int state, float fade) {
    Playing next{state, {}};
    for (const AnimationGraph::Motion& motion : m_graph->states[state].motions)
        next.motions.emplace_back(*motion.clip);
    // The first start has no state to fade from, and a fade that is 0, negative or not finite is a
    // cut.
    if (m_current.state >= 0 && Finite(fade) > 0) {
        Fade fading{std::nullopt, {}, 0, fade};
        if (m_fade) {
            // A fade cut short: hold where it had got to. The states in that pose still weigh in it until
            // the new fade ends, and a kick among them must still let go of the ball.
            fading.held = m_pose;
            // A fade that was itself holding a pose has no state to hand on. With 0.3 seconds left
            // of the old fade and a new one of 0.2, the state goes on for 0.3. It is added before
            // the current one to keep the oldest first.
            if (m_fade->from)
                m_echoes.push_back(
                    {std::move(*m_fade->from), std::max(m_fade->length - m_fade->elapsed, fade)});
            m_echoes.push_back({std::move(m_current), fade});
        } else {
            fading.from = std::move(m_current);
        }
        m_fade = std::move(fading);
    } else {
        // After a cut nothing of the old states is seen, so their events stop too.
        m_fade.reset();
        m_echoes.clear();
    }
    m_current = std::move(next);
}

// With thresholds 0, 2 and 6, a value of 3 gives motions 1 and 2 and a share of 0.25. A value
// outside the thresholds is held at the nearest end.
std::tuple<int, int, float> AnimationController::Blend(const Playing& playing) const {
    const AnimationGraph::State& state = m_graph->states[playing.state];
    const int last = static_cast<int>(state.motions.size()) - 1;
    const int blendBy = m_blendBy[playing.state];
    if (last == 0 || blendBy < 0)
        return {0, 0, 0};
    const float value = m_values[blendBy];
    // Written as a negation so that a value that is not a number also gives the first motion.
    if (!(value > state.motions.front().threshold))
        return {0, 0, 0};
    for (int below = 0; below < last; ++below) {
        const float low = state.motions[below].threshold;
        const float high = state.motions[below + 1].threshold;
        if (value < high)
            return {below, below + 1, high > low ? (value - low) / (high - low) : 1};
    }
    return {last, last, 0};
}

void AnimationController::Advance(Playing& playing, float seconds, float span) {
    const AnimationGraph::State& state = m_graph->states[playing.state];
    const auto [below, above, t] = Blend(playing);
    // Both clips move by the same fraction of their own lengths. For clips of 1 and 0.6 seconds
    // mixed at 0.25, the lap is 0.9 seconds, so at speed 1 an update of 0.09 moves them by 0.1 and
    // 0.06, a tenth of each.
    const float lap = glm::mix(state.motions[below].clip->duration, state.motions[above].clip->duration, t);
    const float laps = Finite(lap) > 0 ? seconds * Finite(state.speed) / lap : 1;
    // Only the motion with the larger share raises events, or a footstep in both walk and run
    // would be heard twice. At exactly 0.5 it is the lower one.
    const int heaviest = t > 0.5f ? above : below;
    for (int motion = 0; motion < static_cast<int>(playing.motions.size()); ++motion) {
        ClipPlayback& playback = playing.motions[motion];
        const BoneClip& clip = *playback.GetClip();
        const float step = laps * clip.duration;
        // Motions outside the blend are moved on as well, so that they are in step when the
        // parameter reaches them.
        if (!events || motion != heaviest) {
            playback.Advance(step, {});
            continue;
        }
        // Gathered in one place, so that the sink holds a single reference and allocates nothing.
        struct Noting {
            std::vector<Raised>& raised;
            float before;   ///< where the clip was
            float duration; ///< of its lap, when it loops, else 0
            float scale;    ///< from the clip's seconds to the fraction of the update
        } noting{m_raised, playback.Time(), clip.loops && clip.duration > 0 ? clip.duration : 0,
                 step > 0 && span > 0 ? seconds / (step * span) : 0};
        // For a looping clip of 1 second at 0.9, an event at 0.1 is 0.2 seconds ahead. If the step
        // is 0.4 and fills the whole update, the scale is 2.5 and the event is noted at 0.5. The
        // pointer kept is to the event within the clip, not to a copy.
        playback.Advance(step, [&noting](const ClipEvent& event) {
            float since = event.time - noting.before;
            if (since < 0)
                since += noting.duration; // passed in the next lap
            const float at = std::isfinite(since) ? std::clamp(since * noting.scale, 0.f, 1.f) : 0.f;
            noting.raised.push_back({at, &event});
        });
    }
}

// Starts from the bind pose because a clip writes only the bones it has tracks for; the others
// would keep what the last sample left. The second clip goes through m_blended, so `pose` must be
// another one.
void AnimationController::Sample(const Playing& playing, Pose& pose) {
    const auto [below, above, t] = Blend(playing);
    const std::vector<std::vector<int>>& bones = m_bones[playing.state];
    pose.local = m_bind.local;
    const ClipPlayback& first = playing.motions[below];
    first.GetClip()->Sample(bones[below], first.Time(), pose);
    if (t <= 0 || below == above)
        return;
    m_blended.local = m_bind.local;
    const ClipPlayback& other = playing.motions[above];
    other.GetClip()->Sample(bones[above], other.Time(), m_blended);
    for (std::size_t bone = 0; bone < pose.local.size(); ++bone)
        pose.local[bone] = BoneTransform::Mix(pose.local[bone], m_blended.local[bone], t);
}

void AnimationController::Update(float seconds) {
    m_modelFresh = false;
    ResetUntestedTriggers();
    TakeTransitions();
    // Tested again after the product, since two finite numbers can overflow to infinity. Fades run
    // on this scaled time too: at speed 0 transitions are still taken, but their fades stand
    // still.
    seconds = Finite(Finite(seconds) * m_speed);
    // The states being faded out go on raising their events until their fades end, and come first at a
    // tie: they belong to what the model was doing.
    m_raised.clear();
    for (Echo& echo : m_echoes) {
        // The step is cut at the echo's end but measured against the whole update: with 0.1
        // seconds left of an update of 0.4, its events fall in the first quarter.
        Advance(echo.playing, std::min(seconds, echo.left), seconds);
        echo.left -= seconds;
    }
    // An echo is there only for its events, so it can go early once all its clips have ended; a
    // looping one lasts its full time.
    std::erase_if(m_echoes, [](const Echo& echo) {
        return echo.left <= 0 || std::ranges::all_of(echo.playing.motions, &ClipPlayback::Ended);
    });
    if (m_fade && m_fade->from)
        Advance(*m_fade->from, seconds, seconds);
    Advance(m_current, seconds, seconds);
    // The sink runs before the new pose is made, so GetPose still gives the previous one there. It
    // must not call Update, which would clear the list being walked.
    if (events) {
        std::ranges::stable_sort(m_raised, {}, &Raised::at);
        for (const Raised& raised : m_raised)
            events(*raised.event);
    }
    Sample(m_current, m_pose);
    if (m_fade) {
        m_fade->elapsed += seconds;
        // The length is above 0, since Start makes no other fade. The update that starts a fade
        // counts towards it: one of 0.2 seconds begun in an update of 0.05 is at once a quarter
        // through.
        const float t = m_fade->elapsed / m_fade->length;
        if (t >= 1) {
            m_fade.reset();
        } else {
            if (m_fade->from)
                Sample(*m_fade->from, m_fading);
            const Pose& from = m_fade->from ? m_fading : m_fade->held;
            for (std::size_t bone = 0; bone < m_pose.local.size(); ++bone)
                m_pose.local[bone] = BoneTransform::Mix(from.local[bone], m_pose.local[bone], t);
        }
    }
    ApplyLook();
}

void AnimationController::ApplyLook() {
    // The negated test also passes over a weight that is not a number, which the clamp in
    // SetLookAt lets through.
    if (!m_look || m_lookBone < 0 || !(m_look->weight > 0))
        return;
    const AnimationGraph::LookAt& look = *m_graph->lookAt;
    std::vector<glm::mat4>& model = m_model;
    m_pose.ToModel(*m_skeleton, model);
    m_modelFresh = true;
    const glm::mat4& bone = model[m_lookBone];
    const Vec3 facing = glm::mat3(bone) * look.facing;
    const Vec3 wanted = m_look->target - Vec3(bone[3]);
    const Quat turn = space::FromTo(facing, wanted);
    const float angle = space::Angle(facing, wanted);
    // The limit comes before the weight: a target 90 degrees off with a limit of 60 gives a turn
    // of 60, and a weight of 0.5 then makes it 30.
    const Quat limited = angle > look.limit ? space::Slerp(Quat(1, 0, 0, 0), turn, look.limit / angle) : turn;
    const Quat weighted = space::Slerp(Quat(1, 0, 0, 0), limited, m_look->weight);
    // The turn is made in the model's space, so undo the parent's turn to find the bone's own.
    const int parent = (*m_skeleton)[m_lookBone].parent;
    const Quat parentTurn =
        parent < 0 ? Quat(1, 0, 0, 0) : space::Normalized(glm::quat_cast(glm::mat3(model[parent])));
    BoneTransform& local = m_pose.local[m_lookBone];
    // A bone's model rotation is its parent's times its own, so turning it by `weighted` in model
    // space means putting inverse(parent) * weighted * parent before its own rotation.
    local.rotation = space::Normalized(glm::inverse(parentTurn) * weighted * parentTurn * local.rotation);
    // The matrices were made before the turn and are already marked fresh, so without this
    // Skinning would draw the bone unturned.
    m_pose.ToModel(*m_skeleton, model, m_lookBone);
}

// Read from the right, each product takes a vertex from the bind pose into the bone's space, then
// to where the bone now stands in the model, then into the world. Further calls after one update
// reuse m_model, so drawing with another `toWorld` costs only the products.
void AnimationController::Skinning(const glm::mat4& toWorld, std::vector<glm::mat4>& out) {
    if (!m_modelFresh)
        m_pose.ToModel(*m_skeleton, m_model);
    m_modelFresh = true;
    const std::span<const glm::mat4> inverseBind = m_skeleton->InverseBind();
    out.resize(m_model.size());
    for (std::size_t bone = 0; bone < m_model.size(); ++bone)
        out[bone] = toWorld * m_model[bone] * inverseBind[bone];
}

} // namespace engine
