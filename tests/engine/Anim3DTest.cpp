/*
 * Checks skeletal animation from the bottom up: poses of a skeleton, the sampling of clips, the
 * events that playback raises, and the state machine that blends and fades between clips. The
 * tests share a three-bone body and clips that turn its spine about the vertical axis, so one yaw
 * angle tells which clips are playing, how far on they are and how they are mixed. The controller
 * tests each build their own Match, change its graph where needed, and then create controllers
 * from it, since the constructor checks the graph.
 */
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "engine/anim3d/AnimationController.h"
#include "engine/base/DataError.h"
#include "engine/draw3d/Space.h"

namespace engine {
namespace {

using space::AngleAxis;
using space::kForward;
using space::kUp;

// Allowed error for lengths and positions; angles in degrees get wider bounds where they are
// compared.
constexpr float kNear = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, kNear) << actual.x << " " << actual.y << " " << actual.z;
}

// The heading in degrees, 0 along kForward and positive towards +x. Any tilt up or down is
// dropped, so it suits turns about the vertical axis.
float Yaw(Quat rotation) {
    const Vec3 facing = rotation * kForward;
    return glm::degrees(std::atan2(facing.x, facing.z));
}

/// A hip, a spine a unit above it and a head a unit above that.
std::shared_ptr<const Skeleton> Body() {
    // A parent is given by its index in this list, -1 for the root, and each position is relative
    // to the parent. In the model's space the joints so stand at heights 1, 2 and 3, which the
    // expected values below build on.
    return std::make_shared<Skeleton>(std::vector<Skeleton::Bone>{
        {"hip", -1, {Vec3(0, 1, 0)}},
        {"spine", 0, {Vec3(0, 1, 0)}},
        {"head", 1, {Vec3(0, 1, 0)}},
    });
}

/// Turns the spine `degrees` about y over the clip, and moves the hip up by `rise`.
BoneClip Turning(std::string name, float duration, float degrees, bool loops = true, float rise = 0) {
    // A track holds a bone's name, its position keys and its rotation keys, and either list may be
    // empty. The spine gets rotations alone and the hip positions alone, so each can be checked by
    // itself.
    BoneClip clip{std::move(name), duration, loops};
    clip.tracks.push_back({"spine", {}, {{0, Quat(1, 0, 0, 0)}, {duration, AngleAxis(degrees, kUp)}}});
    clip.tracks.push_back({"hip", {{0, Vec3(0, 1, 0)}, {duration, Vec3(0, 1 + rise, 0)}}, {}});
    clip.tracks.push_back({"tail", {{0, Vec3(9)}}, {}}); // no such bone
    return clip;
}

TEST(Skeleton, SkinsTheBindPoseToNothingAndMovesWithItsParents) {
    const auto body = Body();
    // Skinning takes a vertex from the bind pose to the current one, so in the bind pose itself no
    // matrix may move the origin.
    for (const glm::mat4& matrix : body->BindPose().ToSkinning(*body))
        EXPECT_NEAR(glm::distance(glm::vec4(matrix[3]), glm::vec4(0, 0, 0, 1)), 0, kNear);

    Pose pose = body->BindPose();
    pose.local[1].rotation = AngleAxis(90, space::kForward); // the spine leans over to the left
    const std::vector<glm::mat4> model = pose.ToModel(*body);
    // The spine's joint stays at (0, 2, 0), while the head's offset (0, 1, 0) turns to (-1, 0, 0),
    // which adds up to (-1, 2, 0).
    ExpectNear(Vec3(model[2][3]), Vec3(-1, 2, 0));
    const std::vector<glm::mat4> skin = pose.ToSkinning(*body);
    ExpectNear(Vec3(skin[2] * glm::vec4(0, 3, 0, 1)), Vec3(-1, 2, 0)); // a vertex bound at the head

    EXPECT_EQ(body->Find("head"), 2);
    EXPECT_EQ(body->Find("tail"), -1);
    // A bone whose parent comes later in the list is refused, and so, below, is a name used twice.
    EXPECT_THROW(Skeleton({{"a", 1}, {"b", 0}}), DataError);
    EXPECT_THROW(Skeleton({{"a", -1}, {"a", 0}}), DataError);
}

TEST(BoneClip, SamplesBetweenKeysAndHoldsBeyondThem) {
    const auto body = Body();
    const BoneClip once = Turning("once", 2, 90, false, 1);
    const BoneClip loop = Turning("loop", 2, 90, true, 1);
    BoneClip opposite{"opposite", 1};
    opposite.tracks.push_back({"spine", {}, {{0, Quat(0, 0, 0, 0)}, {1, Quat(-1, 0, 0, 0)}}});
    // The clips are held by reference, so they must be named objects that outlive the table.
    const struct {
        const BoneClip& clip;
        float time, yaw, hipY;
    } cases[] = {
        {once, 0, 0, 1},        {once, 1, 45, 1.5f}, {once, 1.5f, 67.5f, 1.75f}, {once, 2, 90, 2},
        {once, 5, 90, 2},       {once, -1, 0, 1},    {loop, 3, 45, 1.5f},        {loop, -0.5f, 67.5f, 1.75f},
        {opposite, 0.5f, 0, 1},
    };
    // Outside its length a clip that plays once holds its end keys: 5 s gives the 90 degrees of 2
    // s. A looping one wraps both ways: 3 s is read as 1 s, and -0.5 s as 1.5 s, three quarters of
    // the turn, or 67.5 degrees.
    for (const auto& each : cases) {
        Pose pose = body->BindPose();
        each.clip.Sample(*body, each.time, pose);
        EXPECT_NEAR(Yaw(pose.local[1].rotation), each.yaw, 1e-3f) << each.clip.name << " at " << each.time;
        EXPECT_NEAR(glm::length(pose.local[1].rotation), 1, kNear);
        EXPECT_NEAR(pose.local[0].position.y, each.hipY, kNear) << each.clip.name << " at " << each.time;
        // The head has no track in these clips, so it must keep its place from the bind pose.
        ExpectNear(pose.local[2].position, Vec3(0, 1, 0));
    }
}

TEST(BoneClip, GivesUnitRotationsFromKeysThatAreNot) {
    const auto body = Body();
    BoneClip scaled{"scaled", 2};
    // The keys have lengths 3 and 2. Mixed as they are, the longer first key would pull the middle
    // towards itself; made unit first, they meet at 45 degrees.
    scaled.tracks.push_back({"spine", {}, {{0.5f, Quat(3, 0, 0, 0)}, {1.5f, AngleAxis(90, kUp) * 2.f}}});
    // Before the first key, between them, and after the last.
    for (const float time : {0.f, 1.f, 2.f}) {
        Pose pose = body->BindPose();
        scaled.Sample(*body, time, pose);
        EXPECT_NEAR(glm::length(pose.local[1].rotation), 1, kNear) << time;
        // Serves all three times: 0 s holds the first key's 0 degrees, 1 s lies half way at 45,
        // and 2 s holds the last key's 90.
        EXPECT_NEAR(Yaw(pose.local[1].rotation), 45 * time, 1e-3f) << time;
    }
}

// Gathers the names raised over the steps, in order. The playback is the caller's and keeps its
// place, so a second call carries on from the first.
std::vector<std::string> Raised(ClipPlayback& playback, std::initializer_list<float> steps) {
    std::vector<std::string> names;
    for (float step : steps)
        playback.Advance(step, [&](const ClipEvent& event) { names.push_back(event.name); });
    return names;
}

// The first step raises an event at time 0 even if the step is 0 long, and a step that lands
// exactly on an event does not raise it again in the next. A negative step counts as none: after
// 0.4, -3 and 0.2 the clip is at 0.6, past the touch. A step over many laps, such as 10 s here,
// raises each event once, not once a lap.
TEST(BoneClip, RaisesEachEventOnceAsPlaybackPassesIt) {
    using Names = std::vector<std::string>;
    BoneClip clip{"kick", 1, false, {}, {{0, "start"}, {0.5f, "touch"}, {1, "end"}}};
    BoneClip loop = clip;
    loop.name = "loop";
    loop.loops = true;
    const struct {
        const BoneClip& clip;
        std::initializer_list<float> steps;
        Names raised;
    } cases[] = {
        {clip, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"start", "touch", "end"}},
        {clip, {0, 0, 0.5f, 0}, {"start", "touch"}},
        {clip, {7}, {"start", "touch", "end"}},
        {clip, {0.4f, -3, 0.2f}, {"start", "touch"}},
        // In a loop the end is the next lap's start.
        {loop, {0.25f, 0.5f, 0.5f}, {"start", "end", "touch", "start", "end"}},
        {loop, {0.75f, 0.5f}, {"start", "end", "touch", "start", "end"}},
        {loop, {0.6f, 10}, {"start", "end", "touch", "start", "end", "touch"}},
    };
    for (const auto& each : cases) {
        ClipPlayback playback(each.clip);
        EXPECT_EQ(Raised(playback, each.steps), each.raised) << each.clip.name;
    }

    ClipPlayback laps(loop);
    Raised(laps, {2.5f});
    // Progress counts in laps and keeps the whole ones, while Time is the place within the current
    // lap.
    EXPECT_NEAR(laps.Progress(), 2.5f, kNear);
    EXPECT_NEAR(laps.Time(), 0.5f, kNear);
    ClipPlayback ended(clip);
    Raised(ended, {1.5f});
    EXPECT_TRUE(ended.Ended());
    EXPECT_TRUE(Raised(ended, {1}).empty());
}

TEST(BoneClip, RaisesEveryLapsEventsOnceOverManyLapsOfAnAwkwardLength) {
    // 0.7 s has no exact float, so steps of a tenth of it land a hair either side of the lap's end.
    BoneClip stride{"stride", 0.7f, true, {}, {{0, "left"}, {0.35f, "right"}, {0.7f, "end"}}};
    // Even steps, and frames of uneven length (a step of 0 stands for those).
    for (const float step : {0.07f, 0.35f, 0.7f / 3, 0.1f, 0.f}) {
        ClipPlayback playback(stride);
        std::map<std::string, int> raised;
        for (int each = 0; each < 1000; ++each) {
            // Frames run from 0.0137 s to 0.1507 s, all shorter than a lap. That matters because a
            // step raises an event once at most, however many laps it spans, and the counts below
            // would then fall short.
            const float frame = step > 0 ? step : 0.0137f * static_cast<float>(1 + each % 11);
            playback.Advance(frame, [&](const ClipEvent& event) { ++raised[event.name]; });
        }
        const int laps = static_cast<int>(std::floor(playback.Progress()));
        const int halves = static_cast<int>(std::floor(playback.Progress() * 2));
        EXPECT_EQ(raised["left"], laps + 1) << step; // the first lap's start, and each lap's end
        EXPECT_EQ(raised["end"], laps + 1) << step;
        // Half laps passed less whole laps passed leaves the middles: at a progress of 3.6 that is
        // 7 - 3 = 4, for the passes at 0.5, 1.5, 2.5 and 3.5.
        EXPECT_EQ(raised["right"], halves - laps) << step;
        EXPECT_LT(playback.Time(), stride.duration);
    }
}

TEST(BoneClip, TakesATimeThatIsNotAFiniteNumberAsNone) {
    BoneClip clip{"kick", 1, false, {}, {{0.5f, "touch"}}};
    clip.tracks.push_back({"spine", {}, {{0, Quat(1, 0, 0, 0)}, {1, AngleAxis(90, kUp)}}});
    const auto body = Body();
    for (const float wrong : {NAN, INFINITY, -INFINITY}) {
        ClipPlayback playback(clip);
        EXPECT_TRUE(Raised(playback, {wrong}).empty());
        // Bad progress must read as the start. Had infinity been taken as it is, the clip would
        // have ended and the touch would not come in the next 0.6 s.
        playback.SetProgress(wrong);
        EXPECT_EQ(Raised(playback, {0.6f}), std::vector<std::string>{"touch"}) << wrong;
        EXPECT_FALSE(playback.Ended());
        Pose pose = body->BindPose();
        clip.Sample(*body, wrong, pose);
        EXPECT_NEAR(Yaw(pose.local[1].rotation), 0, 1e-3f);
    }
}

// The clips, body and graph that the controller tests share. The graph points at this object's own
// clips, so a Match must outlive its controllers, and a copy would still point into the first one.
// The clips stand before the graph, as members are initialized in that order.
struct Match {
    BoneClip idle = Turning("idle", 1, 0);
    BoneClip walk = Turning("walk", 1, 40);
    BoneClip run = Turning("run", 0.5f, 80);
    BoneClip kick = [] {
        // Turns the other way from the walk and the run, so a negative yaw shows that the kick has
        // a share in the pose.
        BoneClip clip = Turning("kick", 1, -90, false);
        clip.events = {{0.3f, "KickStart", 7}, {0.9f, "KickEnd"}};
        return clip;
    }();
    std::shared_ptr<const Skeleton> body = Body();
    std::shared_ptr<AnimationGraph> graph = [this] {
        using Test = AnimationGraph::Condition::Test;
        auto graph = std::make_shared<AnimationGraph>();
        graph->parameters = {{"Speed", AnimationGraph::Kind::Float},
                             {"Kick_Type", AnimationGraph::Kind::Int},
                             {"IsCatchBall", AnimationGraph::Kind::Bool},
                             {"Kick", AnimationGraph::Kind::Trigger}};
        // Move mixes its three clips by the "Speed" parameter, with idle at 0, walk at 1 and run
        // at 2. It is also the state in which a controller starts.
        graph->states = {{"Move", {{&idle, 0}, {&walk, 1}, {&run, 2}}, "Speed"}, {"Kick", {{&kick, 0}}}};
        // The kick needs both its trigger and a type of 1, and fades in over 0.2 s. The way back
        // has no condition but waits until the clip has played once, then fades over 0.1 s.
        graph->transitions = {{"Move", "Kick", {{"Kick"}, {"Kick_Type", Test::Equals, 1}}, 0.2f},
                              {"Kick", "Move", {}, 0.1f, 1.f}};
        graph->lookAt = AnimationGraph::LookAt{"head", kForward, 60};
        return graph;
    }();

    float SpineYaw(const AnimationController& controller) const {
        return Yaw(controller.GetPose().local[1].rotation);
    }
};

TEST(AnimationController, BlendsTheMotionsOnEitherSideOfAParameter) {
    Match match;
    AnimationController controller(match.body, match.graph);
    const struct {
        float speed, yaw;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 5}, {1, 10}, {1.5f, 20}, {2, 40}, {9, 40}};
    // A mix shares one lap, whose length is mixed too. At 1.5 it lasts 0.75 s, halfway between 1 s
    // and 0.5 s, so 0.25 s is a third of it: the walk gives 13.3 degrees, the run 26.7, and their
    // mean is 20. Speeds beyond the ends take the nearest clip alone.
    for (const auto& each : cases) {
        AnimationController at(match.body, match.graph);
        at.SetFloat("Speed", each.speed);
        at.Update(0.25f); // half of the run's lap, a quarter of the walk's: the two keep in step
        EXPECT_NEAR(match.SpineYaw(at), each.yaw, 1e-3f) << each.speed;
    }
    // SetSpeed is the pace of time and has nothing to do with the "Speed" parameter, which picks
    // the clips. Here 0.125 s at double pace equals the 0.25 s above.
    controller.SetSpeed(2); // the whole controller plays twice as fast
    controller.SetFloat("Speed", 1);
    controller.Update(0.125f);
    EXPECT_NEAR(match.SpineYaw(controller), 10, 1e-3f);
}

TEST(AnimationController, CrossFadesOnConditionsAndRaisesTheNewStatesEvents) {
    Match match;
    AnimationController controller(match.body, match.graph);
    std::vector<std::pair<std::string, int>> raised;
    controller.events = [&](const ClipEvent& event) { raised.emplace_back(event.name, event.value); };

    controller.SetTrigger("Kick");
    controller.Update(0.1f);
    EXPECT_EQ(controller.CurrentState(), "Move") << "the kick type does not match";
    EXPECT_TRUE(controller.GetBool("Kick")) << "an unused trigger stays set";
    controller.SetInt("Kick_Type", 1);
    // The step that takes the transition already counts for the new state: the kick is 0.1 s in,
    // at -9 degrees, and the 0.2 s fade is half done.
    controller.Update(0.1f);
    EXPECT_EQ(controller.CurrentState(), "Kick");
    EXPECT_FALSE(controller.GetBool("Kick")) << "the transition uses the trigger up";
    EXPECT_TRUE(controller.IsFading());
    EXPECT_NEAR(match.SpineYaw(controller), -9 * 0.5f, 1e-2f) << "half way from idle to a tenth of the kick";
    controller.Update(0.1f);
    EXPECT_FALSE(controller.IsFading());
    EXPECT_NEAR(match.SpineYaw(controller), -18, 1e-2f);

    controller.Update(0.5f);
    EXPECT_EQ(controller.CurrentState(), "Kick") << "the way back waits for the kick's end";
    controller.Update(0.5f);
    // The step before carried the kick to 1.2 s, past its end, but the state changes in the update
    // after that.
    controller.Update(0.02f);
    EXPECT_EQ(controller.CurrentState(), "Move");
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"KickStart", 7}, {"KickEnd", 0}}));

    // A fade cut short by another carries on from where it had got to, without a jump.
    ASSERT_TRUE(controller.IsFading());
    // At 0.02 s into the 0.1 s fade the spine is a fifth of the way from -90 degrees back to 0, at
    // about -72. Starting the next fade from either state alone would make it jump.
    const float before = match.SpineYaw(controller);
    controller.SetTrigger("Kick");
    controller.Update(0.001f);
    EXPECT_EQ(controller.CurrentState(), "Kick");
    EXPECT_NEAR(match.SpineYaw(controller), before, 1);
}

TEST(AnimationController, TakesATransitionFromAnyStateButItsOwnInTheGraphsOrder) {
    Match match;
    // An empty source name stands for any state. It goes in at the front because the first
    // transition that passes is taken, and it must be tried before the kick's own way back.
    match.graph->transitions.insert(match.graph->transitions.begin(), {"", "Move", {{"IsCatchBall"}}, 0.3f});
    AnimationController controller(match.body, match.graph);
    controller.SetBool("IsCatchBall", true);
    controller.Update(0.1f);
    EXPECT_EQ(controller.CurrentState(), "Move");
    EXPECT_FALSE(controller.IsFading()) << "no state leaves for itself";

    controller.SetTrigger("Kick");
    controller.SetInt("Kick_Type", 1);
    controller.Update(0.1f);
    EXPECT_EQ(controller.CurrentState(), "Kick");
    controller.Update(0.1f);
    EXPECT_EQ(controller.CurrentState(), "Move")
        << "the first that passes, without waiting for the kick's end";
}

TEST(AnimationController, RaisesTheEventsOfAStateWhileItFadesOut) {
    Match match;
    match.graph->parameters.push_back({"Stop", AnimationGraph::Kind::Trigger});
    match.graph->transitions.insert(match.graph->transitions.begin(), {"Kick", "Move", {{"Stop"}}, 0.5f});
    AnimationController controller(match.body, match.graph);
    std::vector<std::string> raised;
    controller.events = [&](const ClipEvent& event) { raised.push_back(event.name); };
    controller.SetInt("Kick_Type", 1);
    controller.SetTrigger("Kick");
    controller.Update(0.5f);
    controller.SetTrigger("Stop");
    // The old state keeps playing while it fades. The next step takes it from 0.8 to 0.95, past
    // KickEnd at 0.9, although Move is the current state by then.
    controller.Update(0.3f); // the kick fades out, at 0.8 of its clip
    EXPECT_EQ(controller.CurrentState(), "Move");
    controller.Update(0.15f);
    EXPECT_EQ(raised, (std::vector<std::string>{"KickStart", "KickEnd"})) << "the end is passed in the fade";
    controller.Update(1);
    EXPECT_FALSE(controller.IsFading());
    EXPECT_EQ(raised.size(), 2u);
}

TEST(AnimationController, AStateDroppedByAFadeCutShortStillRaisesItsEventsInTimeOrder) {
    Match match;
    // The graph keeps a pointer to this clip, so it must live as long as the controller. It does
    // not loop, so the long last update cannot raise its event again.
    BoneClip stand = Turning("stand", 1, 0, false);
    stand.events = {{0.15f, "Plant"}};
    match.graph->states.push_back({"Stand", {{&stand, 0}}});
    match.graph->parameters.push_back({"Stop", AnimationGraph::Kind::Trigger});
    match.graph->parameters.push_back({"Still", AnimationGraph::Kind::Bool});
    match.graph->transitions.insert(match.graph->transitions.begin(), {"Kick", "Move", {{"Stop"}}, 0.5f});
    match.graph->transitions.push_back({"Move", "Stand", {{"Still"}}, 0.2f});
    AnimationController controller(match.body, match.graph);
    std::vector<std::string> raised;
    controller.events = [&](const ClipEvent& event) { raised.push_back(event.name); };
    controller.SetInt("Kick_Type", 1);
    controller.SetTrigger("Kick");
    controller.Update(0.5f);
    controller.SetTrigger("Stop");
    controller.Update(0.1f); // the kick fades out from 0.6 of its clip
    controller.SetBool("Still", true);
    controller.Update(0.1f); // and the fade is cut short
    ASSERT_EQ(controller.CurrentState(), "Stand");
    // Three states are in play here. The stand goes from 0.1 to 0.4, past 0.15, and the kick from
    // 0.7 to 1, past 0.9. Events raised state by state, not by time, could come out in the wrong
    // order.
    controller.Update(0.3f); // the stand's event comes 0.05 s in, the kick's end 0.2 s in
    EXPECT_EQ(raised, (std::vector<std::string>{"KickStart", "Plant", "KickEnd"}));
    controller.Update(1);
    EXPECT_EQ(raised.size(), 3u) << "each once";
}

TEST(AnimationController, ATriggerLastsOnlyWhileTheStatePlayedTestsIt) {
    Match match;
    match.graph->parameters.push_back({"Done", AnimationGraph::Kind::Trigger});
    // Needs the trigger and also half of the clip played, so the kick is taken to 0.61 below to
    // make the trigger the one thing still wanting.
    match.graph->transitions.insert(match.graph->transitions.begin(),
                                    {"Kick", "Move", {{"Done"}}, 0.1f, 0.5f});
    AnimationController controller(match.body, match.graph);
    controller.SetTrigger("Done"); // nothing out of Move waits for it
    controller.Update(0.1f);
    // Unlike the kick's trigger in the test above, which waited because a transition out of Move
    // tests it, this one is cleared by the update.
    EXPECT_FALSE(controller.GetBool("Done"));
    controller.SetInt("Kick_Type", 1);
    controller.SetTrigger("Kick");
    controller.Update(0.1f);
    controller.Update(0.5f);
    controller.Update(0.01f);
    EXPECT_EQ(controller.CurrentState(), "Kick") << "an old trigger does not end the kick";
    controller.SetTrigger("Done");
    controller.Update(0.01f);
    EXPECT_EQ(controller.CurrentState(), "Move") << "one set for the kick does";
}

TEST(AnimationController, TakesTimesPacesAndFadesThatAreNotFiniteNumbersAsNone) {
    for (const float wrong : {NAN, INFINITY}) {
        Match match;
        match.graph->transitions.front().fade = wrong;
        AnimationController controller(match.body, match.graph);
        controller.SetFloat("Speed", 1);
        controller.Update(wrong);
        controller.SetSpeed(wrong);
        EXPECT_EQ(controller.GetSpeed(), 0);
        // At a pace of 0 a whole second moves nothing, so the 10 degrees below come from the 0.25
        // s alone and show that the bad values left no trace in the clock.
        controller.Update(1);
        EXPECT_NEAR(match.SpineYaw(controller), 0, 1e-3f);
        controller.SetSpeed(1);
        controller.Update(0.25f);
        EXPECT_NEAR(match.SpineYaw(controller), 10, 1e-3f) << "it moves on once the pace is sound";
        controller.SetInt("Kick_Type", 1);
        controller.SetTrigger("Kick");
        controller.Update(0.1f);
        EXPECT_EQ(controller.CurrentState(), "Kick");
        EXPECT_FALSE(controller.IsFading()) << "a fade of no sound length is done at once";
    }
}

TEST(AnimationController, RefusesUnknownParametersAndStates) {
    Match match;
    AnimationController controller(match.body, match.graph);
    // A name that the graph does not declare is refused, and so is one declared as another kind,
    // as in the two calls after it.
    EXPECT_THROW(controller.SetFloat("Tense", 1), DataError);
    EXPECT_THROW(controller.SetBool("Speed", true), DataError);
    EXPECT_THROW(controller.SetTrigger("IsCatchBall"), DataError);
    EXPECT_NO_THROW(controller.SetFloat("Kick_Type", 2)); // an int reads as a float
    EXPECT_EQ(controller.GetInt("Kick_Type"), 2);

    match.graph->transitions.push_back({"Move", "Dive"});
    EXPECT_THROW(AnimationController(match.body, match.graph), DataError);
    // The bad transition has to go first, so that the unknown bone is the sole reason for the
    // second refusal.
    match.graph->transitions.pop_back();
    match.graph->lookAt->bone = "neck";
    EXPECT_THROW(AnimationController(match.body, match.graph), DataError);
}

TEST(AnimationController, TurnsTheHeadTowardsAPointWithinItsLimit) {
    Match match;
    const struct {
        Vec3 target;
        float weight, yaw, pitch;
    } cases[] = {
        {{1, 3, 1}, 1, 45, 0},  {{1, 3, 1}, 0.5f, 27.5f, 0}, {{-1, 3, 0}, 1, -50, 0},
        {{0, 3, -1}, 1, 70, 0}, {{0, 3, 0}, 1, 10, 0},       {{0, 13, 10}, 1, 0, -45},
    };
    // The limit counts from where the clips point the head, at 10 degrees. A target at -90 lies
    // 100 away and is cut to 10 - 60 = -50; one straight behind is reached the shorter way round,
    // to 70. A weight of a half goes half of the 35 degrees to 45, to 27.5. A target at the head's
    // own place gives no direction, so the head stays at 10.
    for (const auto& each : cases) {
        AnimationController controller(match.body, match.graph);
        controller.SetFloat("Speed", 1);
        controller.SetLookAt(each.target, each.weight);
        controller.Update(0.25f); // the clips turn the head 10 degrees, and the look-at 60 at most from there
        // The model's space is needed here, as the head's local rotation leaves out the spine's 10
        // degrees.
        const std::vector<glm::mat4> model = controller.GetPose().ToModel(*match.body);
        const Vec3 facing = glm::normalize(glm::mat3(model[2]) * kForward);
        const float yaw = glm::degrees(std::atan2(facing.x, facing.z));
        // Negative when looking up: the last target lies 10 above the head and 10 in front, which
        // gives -45.
        const float pitch = glm::degrees(std::asin(-facing.y));
        EXPECT_NEAR(yaw, each.yaw, 0.1f) << each.target.x << " " << each.target.z;
        EXPECT_LE(space::Angle(facing, AngleAxis(10, kUp) * kForward), 60.01f);
        EXPECT_NEAR(pitch, each.pitch, 0.1f) << each.target.y;
    }
}

} // namespace
} // namespace engine
