/*
 * Builds the animation graph that turns the live animator's parameters into a footballer's poses.
 * Make lists the parameters, then the states with the clips they blend, then the transitions.
 * Movement states such as Idle, Move and GKHold are free: they lead to one another and into
 * actions, while an action plays part of its clip before going back, as a rule through Idle.
 * States refer to each other by name and to parameters by the same text the animator sets, so a
 * renamed one must change everywhere. The clip set and the graph are built on first use and shared
 * by the controllers made here.
 */
#include "live/motion/FootballerMotion.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "live/marshalling/EngineEnums.h"

namespace prxm2 {
namespace {

using engine::AnimationGraph;
using Kind = AnimationGraph::Kind;
using Test = AnimationGraph::Condition::Test;
using Condition = AnimationGraph::Condition;

// Conditions compare against floats, so the integer parameters AnimStateType and AnimMoveType are
// tested with their enum codes cast to float.
float Code(eAnimStateType code) {
    return static_cast<float>(code);
}

float Code(eAnimMoveType code) {
    return static_cast<float>(code);
}

Condition Is(const char* parameter, float value) {
    return {parameter, Test::Equals, value};
}

Condition IsNot(const char* parameter, float value) {
    return {parameter, Test::NotEquals, value};
}

Condition Above(const char* parameter, float value) {
    return {parameter, Test::Greater, value};
}

Condition Below(const char* parameter, float value) {
    return {parameter, Test::Less, value};
}

Condition Set(const char* parameter) {
    return {parameter, Test::IsTrue};
}

Condition Unset(const char* parameter) {
    return {parameter, Test::IsFalse};
}

/// Where the graph goes, and when.
struct Entry {
    // Must be the exact name given to a state in Make, since the transitions are joined up by
    // text.
    std::string state;
    // These have to hold together. Alternatives need an entry of their own, as the two entries for
    // Move show in the movement table.
    std::vector<Condition> when;
    float fade;
};

/// An action and the way back from it: once `after` of its clip has played, as soon as `leave` passes.
struct Action {
    Entry entry;
    // Each inner list becomes a transition of its own, so passing one of them is enough. One empty
    // list means leaving without a condition, while no list at all would leave no way back.
    std::vector<std::vector<Condition>> leave;
    // Counted in plays of the clip: 0 lets the action end at once, 0.7 holds it for 70 percent,
    // and 3 makes it run three times.
    float after = 0.7f;
};

// The graph keeps pointers to the clips, so the clip set must outlive it. States come first, then
// the actions gathered in a list, and last the transitions, whose order in the list matters.
AnimationGraph Make(const FootballerClips& clips) {
    AnimationGraph graph;
    // The names and kinds match KZPLiveAnimator::Parameters(), and the animator writes them by
    // name. A parameter added or renamed here has to change there too.
    graph.parameters = {
        {"Speed", Kind::Float},
        {"Move_Type", Kind::Float},
        {"DirMove", Kind::Float},
        {"Tense", Kind::Float},
        {"Height", Kind::Float},
        {"DirEvent", Kind::Float},
        {"Kick_FootType", Kind::Float},
        {"IsThrowingStart", Kind::Float},
        {"m_fDistOfBall", Kind::Float},
        {"Random", Kind::Float},
        {"AnimStateType", Kind::Int},
        {"AnimMoveType", Kind::Int},
        {"Kick_Type", Kind::Int},
        {"CelemonyType", Kind::Int},
        {"IsCatchBall", Kind::Bool},
        {"DribbleTrigger", Kind::Trigger},
        {"Trigger_Celemony", Kind::Trigger},
        {"Trigger_EndEvent", Kind::Trigger},
    };
    // Adds a state whose clips sit at thresholds along one parameter. A clip name that does not
    // exist throws DataError while the graph is being built, so a typing error shows at the first
    // use of the graph.
    const auto state = [&](std::string name, std::vector<std::pair<const char*, float>> motions,
                           std::string blendBy = {}) {
        AnimationGraph::State& added =
            graph.states.emplace_back(AnimationGraph::State{std::move(name), {}, {}});
        for (const auto& [clip, threshold] : motions)
            added.motions.push_back({&clips[clip], threshold});
        // With a single clip there is nothing to blend, so blendBy stays empty even if a parameter
        // was passed.
        if (motions.size() > 1)
            added.blendBy = std::move(blendBy);
    };
    // Lays three clips along one parameter: the left one at -1, the front one at 0 and the right
    // one at 1. For "GKSet" that is GKSet.L, GKSetStill and GKSet.
    const auto sides = [&](std::string name, const std::string& clip, const std::string& front,
                           const char* by) {
        const std::string left = clip + ".L";
        state(std::move(name), {{left.c_str(), -1}, {front.c_str(), 0}, {clip.c_str(), 1}}, by);
    };

    // Free to move, and to start any action.
    state("Idle", {{"Idle0", 0}, {"Idle1", 1}, {"Idle2", 2}, {"Idle3", 3}, {"Idle4", 4}}, "Random");
    // The thresholds are speeds, so a pace of 5 falls halfway between Jog at 4 and Run at 6.
    state("Move", {{"Stand", 0}, {"Walk", 1.4f}, {"Jog", 4}, {"Run", 6}, {"Sprint", 8}}, "Speed");
    state("BackStep", {{"Stand", 0}, {"BackStep", 3}}, "Speed");
    sides("SideStep", "SideStep", "Stand", "DirMove");
    state("Dribble", {{"Stand", 0}, {"DribbleJog", 3.5f}, {"DribbleRun", 7}}, "Speed");
    state("GKReady", {{"GKReady", 0}, {"GKTense", 1}}, "Tense");
    sides("GKSet", "GKSet", "GKSetStill", "DirMove");
    sides("GKSetHigh", "GKSetHigh", "GKSetHighStill", "DirMove");
    state("GKHold", {{"GKHold", 0}, {"GKHoldWalk", 1.4f}}, "Speed");
    // The states from which an action can start. A new movement state has to be named here as
    // well, or it gets neither actions nor the common movement transitions.
    const std::vector<std::string> free{"Idle",    "Move",  "BackStep",  "SideStep", "Dribble",
                                        "GKReady", "GKSet", "GKSetHigh", "GKHold"};

    // Actions, each by its code.
    std::vector<Action> actions;
    // Each kick is a state named after its type, such as Kick5 for PassInside. The types here,
    // with 1000 below, cover what KZPLiveAnimator::KickType can return; a type without a state
    // would start no action at all.
    const float kick = Code(eAnimStateType::KICK);
    const std::vector<Condition> kickDone{IsNot("AnimStateType", kick)};
    const struct {
        int type;
        const char* clip;
    } kicks[] = {
        {1, "KickInstep"},       {2, "KickToe"},        {3, "KickOutside"}, {4, "KickInside"},
        {5, "PassInside"},       {7, "KickIntercept"},  {8, "KickChip"},    {200, "SetPieceSlow"},
        {201, "SetPieceNormal"}, {202, "SetPieceFast"},
    };
    for (const auto& [type, clip] : kicks) {
        const std::string name = "Kick" + std::to_string(type);
        const std::string left = std::string(clip) + ".L";
        // Kick_FootType picks the foot: 0 plays the plain clip and 1 the one ending in ".L".
        state(name, {{clip, 0}, {left.c_str(), 1}}, "Kick_FootType");
        // The way back opens after 70 percent of the clip, either on Trigger_EndEvent or because
        // the match has already moved to another state code.
        actions.push_back(
            {{name, {Is("AnimStateType", kick), Is("Kick_Type", static_cast<float>(type))}, 0.06f},
             {{Set("Trigger_EndEvent")}, kickDone}});
    }
    state("Kick1000", {{"ThrowOut", 0}});
    actions.push_back({{"Kick1000", {Is("AnimStateType", kick), Is("Kick_Type", 1000)}, 0.1f},
                       {{Set("Trigger_EndEvent")}, kickDone}});

    const float trap = Code(eAnimStateType::TRAPPING);
    // Height already blends low, thigh and chest, and a state blends by one parameter. The foot
    // therefore chooses between two states, with Kick_FootType split at 0.5.
    state("Trap", {{"TrapLow", 0}, {"TrapThigh", 0.5f}, {"TrapChest", 1}}, "Height");
    state("Trap.L", {{"TrapLow.L", 0}, {"TrapThigh.L", 0.5f}, {"TrapChest.L", 1}}, "Height");
    actions.push_back({{"Trap", {Is("AnimStateType", trap), Below("Kick_FootType", 0.5f)}, 0.1f},
                       {{IsNot("AnimStateType", trap)}},
                       0.5f});
    actions.push_back({{"Trap.L", {Is("AnimStateType", trap), Above("Kick_FootType", 0.5f)}, 0.1f},
                       {{IsNot("AnimStateType", trap)}},
                       0.5f});

    const float thrown = Code(eAnimStateType::THROW);
    state("ThrowHold", {{"ThrowHold", 0}});
    state("Throw", {{"Throw", 0}});
    // The hold may end at once if the throw is called off, hence 0. The throw itself plays 60
    // percent of its clip before it can leave.
    actions.push_back({{"ThrowHold", {Is("AnimStateType", thrown), Below("IsThrowingStart", 0.5f)}, 0.2f},
                       {{IsNot("AnimStateType", thrown)}},
                       0});
    actions.push_back({{"Throw", {Is("AnimStateType", thrown), Above("IsThrowingStart", 0.5f)}, 0.15f},
                       {{IsNot("AnimStateType", thrown)}},
                       0.6f});

    const float heading = Code(eAnimStateType::HEADING);
    const float tackle = Code(eAnimStateType::TACKLE);
    // DirEvent runs from -1 on the left to 1 on the right, and the same scale serves the tackle
    // and the keeper's saves.
    state("Header", {{"HeaderLeft", -1}, {"Header", 0}, {"HeaderRight", 1}}, "DirEvent");
    state("Tackle", {{"TackleLeft", -1}, {"Tackle", 0}, {"TackleRight", 1}}, "DirEvent");
    actions.push_back(
        {{"Header", {Is("AnimStateType", heading)}, 0.1f}, {{IsNot("AnimStateType", heading)}}});
    actions.push_back(
        {{"Tackle", {Is("AnimStateType", tackle)}, 0.1f}, {{IsNot("AnimStateType", tackle)}}, 0.8f});

    // The keeper's saves: to his left, in front of him or to his right, each reaching as high as the ball.
    // Only a catch reaches for the ball with open hands; a smother goes down the same way, but the match
    // decides whether he comes up with it.
    const std::vector<std::vector<Condition>> saveDone{
        {Below("AnimStateType", Code(eAnimStateType::GK_PUNCH))},
        {Above("AnimStateType", Code(eAnimStateType::GK_TACKLE))}};
    // The three sides share out DirEvent at -0.35 and 0.35, so -0.6 goes left, 0.1 stays in front
    // and 0.6 goes right.
    const struct {
        const char* part;
        const char* suffix;
        std::vector<Condition> when;
    } kSides[] = {{"", ".L", {Below("DirEvent", -0.35f)}},
                  {"Front", "", {Above("DirEvent", -0.35f), Below("DirEvent", 0.35f)}},
                  {"", "", {Above("DirEvent", 0.35f)}}};
    for (const auto& [part, suffix, when] : kSides) {
        const struct {
            const char* what;
            std::vector<eAnimStateType> codes;
        } saves[] = {
            {"Dive", {eAnimStateType::GK_CATCH, eAnimStateType::GK_CATCH_MOVE}},
            {"Smother", {eAnimStateType::GK_TACKLE}},
            {"Punch", {eAnimStateType::GK_PUNCH}},
        };
        for (const auto& [what, codes] : saves) {
            // With "Dive" and the left side this gives GKDive.L, blended from GKDiveLow.L and
            // GKDiveHigh.L; the front one is GKDiveFront, from GKDiveFrontLow and GKDiveFrontHigh.
            const std::string name = fmt::format("GK{}{}{}", what, part, suffix);
            const std::string low = fmt::format("GK{}{}Low{}", what, part, suffix);
            const std::string high = fmt::format("GK{}{}High{}", what, part, suffix);
            state(name, {{low.c_str(), 0}, {high.c_str(), 1}}, "Height");
            // Both catch codes lead into the same dive state, so that state has one entry action
            // for each of them.
            for (const eAnimStateType code : codes) {
                std::vector<Condition> entry = when;
                entry.push_back(Is("AnimStateType", Code(code)));
                actions.push_back({{name, entry, 0.08f}, saveDone});
            }
        }
    }

    // A catch the keeper did not hold: the clip's hands let the ball go.
    state("GKLetGo", {{"GKLetGo", 0}});
    // If the catch is confirmed while he is letting go, he still ends up holding the ball.
    graph.transitions.push_back({"GKLetGo", "GKHold", {Set("IsCatchBall")}, 0.3f});
    for (const std::vector<Condition>& leave : saveDone)
        graph.transitions.push_back({"GKLetGo", "Idle", leave, 0.3f, 0.7f});

    const float beaten = Code(eAnimStateType::GK_GOAL);
    state("GKBeaten", {{"GKBeaten", 0}});
    actions.push_back(
        {{"GKBeaten", {Is("AnimStateType", beaten)}, 0.3f}, {{IsNot("AnimStateType", beaten)}}, 0});

    // Celebrations run for three laps, then he trots back.
    state("CelebrateWalk", {{"CelebrateWalk", 0}});
    state("CelebrateRun", {{"CelebrateRun", 0}});
    // The empty list in the last braces is a way out without conditions, so the third lap alone
    // ends the celebration. CelemonyType is 1 for walking and 2 for running, as the animator sets
    // it.
    actions.push_back({{"CelebrateWalk", {Set("Trigger_Celemony"), Is("CelemonyType", 1)}, 0.3f}, {{}}, 3});
    actions.push_back({{"CelebrateRun", {Set("Trigger_Celemony"), Is("CelemonyType", 2)}, 0.3f}, {{}}, 3});

    // A throw normally grows out of the hold, and the hold is not a free state, so this step needs
    // its own transition.
    graph.transitions.push_back({"ThrowHold", "Throw", {Above("IsThrowingStart", 0.5f)}, 0.15f});
    // Actions first, so that any of them cuts a movement short.
    for (const Action& action : actions) {
        // Actions start from free states only. One action therefore does not break into another:
        // it first goes back, usually to Idle, and the next begins from there.
        for (const std::string& from : free)
            graph.transitions.push_back({from, action.entry.state, action.entry.when, action.entry.fade});
    }
    for (const Action& action : actions) {
        // A keeper who has caught the ball gets up with it; one who has not lets go of it, since the catch
        // put it in his hands.
        if (action.entry.state.starts_with("GKDive")) {
            // The prefix takes in GKDive, GKDive.L and GKDiveFront. With the ball he stays down
            // for 90 percent of the clip; without it he lets go from 60 percent, earlier than the
            // 70 percent at which the common way back to Idle opens.
            graph.transitions.push_back({action.entry.state, "GKHold", {Set("IsCatchBall")}, 0.4f, 0.9f});
            graph.transitions.push_back({action.entry.state, "GKLetGo", {Unset("IsCatchBall")}, 0.2f, 0.6f});
        }
        for (const std::vector<Condition>& leave : action.leave)
            graph.transitions.push_back({action.entry.state, "Idle", leave, 0.3f, action.after});
    }

    // Movements, chosen by the movement code and the pace.
    const float side = Code(eAnimMoveType::MOVE_SIDE);
    const float back = Code(eAnimMoveType::MOVE_BACK);
    const float dribble = Code(eAnimMoveType::MOVE_DRIBBLE);
    const float keeper = Code(eAnimMoveType::GK_IDLE);
    // Paired speed limits leave a gap so that a pace near the border does not flicker between
    // states. At 0.27 a player stays in Idle or Move, whichever he is in, and a keeper at 1.3
    // likewise stays in GKReady or Move. Holding the ball overrides the rest, since the other rows
    // ask for IsCatchBall to be unset.
    const std::vector<Entry> movements{
        {"GKHold", {Set("IsCatchBall")}, 0.3f},
        {"Idle", {Unset("IsCatchBall"), Below("AnimMoveType", side), Below("Speed", 0.25f)}, 0.3f},
        {"Move", {Unset("IsCatchBall"), Below("AnimMoveType", side), Above("Speed", 0.3f)}, 0.25f},
        {"Move", {Unset("IsCatchBall"), Is("AnimMoveType", keeper), Above("Speed", 1.5f)}, 0.25f},
        {"SideStep", {Unset("IsCatchBall"), Is("AnimMoveType", side)}, 0.25f},
        {"BackStep", {Unset("IsCatchBall"), Is("AnimMoveType", back)}, 0.25f},
        {"Dribble", {Unset("IsCatchBall"), Is("AnimMoveType", dribble), Set("DribbleTrigger")}, 0.25f},
        {"GKReady", {Unset("IsCatchBall"), Is("AnimMoveType", keeper), Below("Speed", 1.2f)}, 0.3f},
        {"GKSet", {Unset("IsCatchBall"), Above("AnimMoveType", keeper), Below("Height", 0.5f)}, 0.2f},
        {"GKSetHigh", {Unset("IsCatchBall"), Above("AnimMoveType", keeper), Above("Height", 0.5f)}, 0.2f},
    };
    for (const std::string& from : free) {
        for (const Entry& to : movements) {
            // A state gets no transition to itself, which would keep fading it into its own start.
            if (to.state != from)
                graph.transitions.push_back({from, to.state, to.when, to.fade});
        }
        // A dribbler who is not on the ball yet runs.
        if (from != "Dribble" && from != "Move")
            graph.transitions.push_back(
                {from, "Move", {Unset("IsCatchBall"), Is("AnimMoveType", dribble)}, 0.25f});
    }
    // Names the bone that turns towards the target; the animator supplies the target and its
    // weight each frame through SetLookAt.
    graph.lookAt = AnimationGraph::LookAt{"Head", {0, 0, 1}, 70};
    return graph;
}

} // namespace

const FootballerClips& FootballerClipSet() {
    // Built at the first call. The graph below asks for it while being built, so the clips are
    // finished first and, as statics go in reverse order, destroyed after the graph's own static
    // pointer.
    static const FootballerClips clips;
    return clips;
}

std::shared_ptr<const engine::AnimationGraph> FootballerGraph() {
    static const std::shared_ptr<const AnimationGraph> graph =
        std::make_shared<const AnimationGraph>(Make(FootballerClipSet()));
    return graph;
}

std::unique_ptr<engine::AnimationController>
MakeFootballerController(std::shared_ptr<const engine::Skeleton> skeleton) {
    // The controller shares the graph and takes over the caller's pointer to the skeleton.
    return std::make_unique<engine::AnimationController>(std::move(skeleton), FootballerGraph());
}

} // namespace prxm2
