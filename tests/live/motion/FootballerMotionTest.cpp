/*
 * Steps a footballer's animation controller without a scene and checks which state its parameters
 * lead to, which events it raises and when, and where the bones are. A test sets parameters, plays
 * some time in fixed frames, then reads the current state, the list of heard events or a bone's
 * position. The controller takes its parameters up only while it is updated, so several can be set
 * together before the next frame. Two tests look at the motion itself, the hands around the ball
 * and the feet on the ground. The last one places a footballer in a scene and checks his bones and
 * a captured picture.
 */
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "engine/anim3d/Animator.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "live/model/FootballerBuilder.h"
#include "live/model/FootballerSkeleton.h"
#include "live/motion/FootballerMotion.h"
#include "tests/support/EngineTest.h"

namespace prxm2 {
namespace {

using engine::AnimationController;
using engine::Vec3;
using testing::ElementsAreArray;

constexpr float kFrame = 1.f / 60;

struct Heard {
    std::string name;
    float at; ///< seconds after the action began
};

/// A footballer's controller, stepped at 60 frames a second, that notes the events it raises.
struct Footballer {
    // Each footballer has a controller of his own, so no state, trigger or clock carries over from
    // one case to the next.
    std::unique_ptr<AnimationController> controller = MakeFootballerController(FootballerSkeleton());
    std::vector<Heard> heard;
    float clock = 0;
    bool endsActions = false; ///< the end of a kick or a throw sets "Trigger_EndEvent", as in a match

    // The callback holds the address of this object, so a footballer must stay where he was built
    // and not be moved.
    Footballer() {
        controller->events = [this](const engine::ClipEvent& event) {
            heard.push_back({event.name, clock});
            if (endsActions && (event.name == "OnEventKickEnd" || event.name == "OnEventThrowingEnd"))
                controller->SetTrigger("Trigger_EndEvent");
        };
    }

    // Time goes by in whole frames, rounded up, so Play(kFrame) is exactly one step. The clock
    // moves on after the update, so an event carries the time at which its frame began.
    void Play(float seconds) {
        for (float played = 0; played < seconds; played += kFrame) {
            controller->Update(kFrame);
            clock += kFrame;
        }
    }

    // The bone must exist, since Find gives a negative index for an unknown name. The last column
    // of its matrix is its position relative to the footballer, not to a world.
    Vec3 Where(std::string_view bone) const {
        const int index = FootballerSkeleton()->Find(bone);
        return Vec3(controller->GetPose().ToModel(*FootballerSkeleton())[index][3]);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& each : heard)
            names.push_back(each.name);
        return names;
    }
};

TEST(FootballerMotion, TakesTheLiveAnimatorsParametersAndKeysOnlyItsBones) {
    Footballer footballer;
    AnimationController& controller = *footballer.controller;
    for (const char* name : {"Speed", "Move_Type", "DirMove", "Tense", "Height", "DirEvent", "Kick_FootType",
                             "IsThrowingStart", "m_fDistOfBall", "Random"})
        EXPECT_NO_THROW(controller.SetFloat(name, 1)) << name;
    for (const char* name : {"AnimStateType", "AnimMoveType", "Kick_Type", "CelemonyType"})
        EXPECT_NO_THROW(controller.SetInt(name, 0)) << name;
    EXPECT_NO_THROW(controller.SetBool("IsCatchBall", false));
    for (const char* name : {"DribbleTrigger", "Trigger_Celemony", "Trigger_EndEvent"}) {
        EXPECT_NO_THROW(controller.SetTrigger(name)) << name;
        EXPECT_NO_THROW(controller.ResetTrigger(name)) << name;
    }
    EXPECT_EQ(controller.CurrentState(), "Idle");
    // A track whose bone the skeleton lacks would have nothing to move, so each track's name has
    // to be found.
    for (const engine::BoneClip& clip : FootballerClipSet().All()) {
        for (const engine::BoneClip::Track& track : clip.tracks)
            EXPECT_GE(FootballerSkeleton()->Find(track.bone), 0) << clip.name << " " << track.bone;
    }
}

TEST(FootballerMotion, EachActionRaisesItsEventsInTime) {
    // One number type serves for all parameters here. The loop below turns it into the bool, int
    // or float that the controller expects.
    struct Setting {
        const char* parameter;
        float value;
    };
    // Rows without an AnimStateType are kicks and use the 5000 set beforehand. The others
    // overwrite it before the next update, so the controller never sees the kick.
    const struct {
        std::vector<Setting> set;
        const char* state;
        std::vector<std::string> events;
        float first; ///< when the first of them comes, after the action's code
    } cases[] = {
        {{{"Kick_Type", 1}}, "Kick1", {"OnEventKickStart", "OnEventKickEnd"}, 0.125f},
        {{{"Kick_Type", 4}, {"Kick_FootType", 1}}, "Kick4", {"OnEventKickStart", "OnEventKickEnd"}, 0.125f},
        {{{"Kick_Type", 201}}, "Kick201", {"OnEventKickStart", "OnEventKickEnd"}, 0.3f},
        {{{"Kick_Type", 1000}, {"IsCatchBall", 1}},
         "Kick1000",
         {"OnEventThrowingStart", "OnEventKickEnd"},
         0.42f},
        {{{"AnimStateType", 6000}, {"Height", 1}}, "Trap", {}, 0},
        // The match shows a header or a trap at the touch, and a save as far ahead of the ball as it can.
        {{{"AnimStateType", 8000}, {"DirEvent", -1}}, "Header", {"OnEventHeading"}, 0.08f},
        {{{"AnimStateType", 9000}}, "Tackle", {"OnEventTackle"}, 0.2f},
        {{{"AnimStateType", 12000}, {"Height", 0.8f}, {"DirEvent", 1}, {"IsCatchBall", 1}},
         "GKDive",
         {"OnEventCatchBallStart"},
         0.45f},
        // A catch that does not hold lets the ball go again; a smother never takes it.
        {{{"AnimStateType", 12000}, {"Height", 0.8f}, {"DirEvent", 1}},
         "GKDive",
         {"OnEventCatchBallStart", "OnEventCatchBallEnd"},
         0.45f},
        {{{"AnimStateType", 12500}}, "GKDiveFront", {"OnEventCatchBallStart", "OnEventCatchBallEnd"}, 0.45f},
        {{{"AnimStateType", 13000}, {"DirEvent", -1}}, "GKSmother.L", {}, 0},
        {{{"AnimStateType", 13000}, {"Height", 0.8f}}, "GKSmotherFront", {}, 0},
        {{{"AnimStateType", 11000}}, "GKPunchFront", {"OnEventCatchBallEnd"}, 0.45f},
        {{{"AnimStateType", 11000}, {"DirEvent", -1}}, "GKPunch.L", {"OnEventCatchBallEnd"}, 0.45f},
        {{{"AnimStateType", 7000}}, "ThrowHold", {"OnEventThrowingReady"}, 0},
        {{{"AnimStateType", 14000}}, "GKBeaten", {}, 0},
    };
    for (const auto& each : cases) {
        Footballer footballer;
        AnimationController& controller = *footballer.controller;
        controller.SetFloat("Speed", 5);
        controller.SetInt("AnimMoveType", 0);
        // He runs for a second first, so each action has to start out of a run and not from the
        // starting state.
        footballer.Play(1);
        controller.SetInt("AnimStateType", 5000);
        for (const Setting& setting : each.set) {
            // "Kick_T" fits Kick_Type, an int, but not Kick_FootType, which is a float and falls
            // through to the last branch.
            if (std::string_view(setting.parameter) == "IsCatchBall")
                controller.SetBool(setting.parameter, true);
            else if (std::string_view(setting.parameter).starts_with("Kick_T") ||
                     std::string_view(setting.parameter) == "AnimStateType")
                controller.SetInt(setting.parameter, static_cast<int>(setting.value));
            else
                controller.SetFloat(setting.parameter, setting.value);
        }
        // What the run raised is dropped and the clock set back, so the times below count from the
        // start of the action.
        footballer.heard.clear();
        footballer.clock = 0;
        // One frame must be enough to enter the state. It is checked here because an action may be
        // over by the end of the 1.2 seconds that follow.
        footballer.Play(kFrame);
        EXPECT_EQ(controller.CurrentState(), each.state);
        footballer.Play(1.2f);
        EXPECT_THAT(footballer.Names(), ElementsAreArray(each.events)) << each.state;
        // Guards the look at the first event, since front() must not be called on an empty list.
        // The tolerance of 0.04 s is a little over two frames.
        if (!each.events.empty() && !footballer.heard.empty()) {
            EXPECT_NEAR(footballer.heard.front().at, each.first, 0.04f) << each.state;
        }
    }
}

TEST(FootballerMotion, ThrowsInAfterHoldingAndGoesBackToPlayWhenTheActionEnds) {
    Footballer footballer;
    AnimationController& controller = *footballer.controller;
    // The hold lasts a whole second here and must not turn into the throw by itself. Only
    // IsThrowingStart, which is a float, lets him go on.
    controller.SetInt("AnimStateType", 7000);
    footballer.Play(1);
    EXPECT_EQ(controller.CurrentState(), "ThrowHold");
    EXPECT_GT(footballer.Where("BallHold").y, 1.8f) << "the ball is held over his head";
    controller.SetFloat("IsThrowingStart", 1);
    footballer.Play(1);
    EXPECT_EQ(controller.CurrentState(), "Throw");
    // The list runs from the beginning of the test, so it also proves that the ready event came
    // once and was not raised again while he held the ball.
    EXPECT_EQ(footballer.Names(), (std::vector<std::string>{"OnEventThrowingReady", "OnEventThrowingStart",
                                                            "OnEventThrowingEnd"}));
    controller.SetInt("AnimStateType", 0);
    controller.SetFloat("Speed", 6);
    footballer.Play(0.5f);
    EXPECT_EQ(controller.CurrentState(), "Move");
}

// The end events must come even when the action's code lasts a single frame, or whoever waits for
// the end of a kick or a throw would wait on.
TEST(FootballerMotion, AnActionLeftForARunStillEnds) {
    const struct {
        int action;
        std::vector<std::string> events;
    } cases[] = {
        {5000, {"OnEventKickStart", "OnEventKickEnd"}},
        {7000, {"OnEventThrowingStart", "OnEventThrowingEnd"}},
    };
    for (const auto& each : cases) {
        Footballer footballer;
        AnimationController& controller = *footballer.controller;
        controller.SetInt("Kick_Type", 1);
        // Set before the action starts, so the throw-in begins with the throw itself and its list
        // has no OnEventThrowingReady. It makes no difference to the kick, as Kick_Type makes none
        // to the throw.
        controller.SetFloat("IsThrowingStart", 1);
        controller.SetInt("AnimStateType", each.action);
        footballer.Play(kFrame);
        controller.SetInt("AnimStateType", 0); // the engine moves on at once, and he runs
        controller.SetFloat("Speed", 5);
        footballer.Play(1.5f);
        EXPECT_EQ(controller.CurrentState(), "Move");
        EXPECT_THAT(footballer.Names(), ElementsAreArray(each.events)) << each.action;
    }
}

TEST(FootballerMotion, TheEndOfAnEarlierKickDoesNotEndTheNext) {
    Footballer footballer;
    // Each end event now sets Trigger_EndEvent. A trigger still set from the first kick would cut
    // the second one short, and its events would be missing from the list below.
    footballer.endsActions = true;
    AnimationController& controller = *footballer.controller;
    controller.SetInt("Kick_Type", 1);
    for (int kick = 0; kick < 2; ++kick) {
        // The engine holds the kick for 0.6 s, long enough to leave at once on an old end.
        controller.SetInt("AnimStateType", 5000);
        footballer.Play(0.6f);
        controller.SetInt("AnimStateType", 0);
        footballer.Play(1);
        EXPECT_EQ(controller.CurrentState(), "Idle");
    }
    EXPECT_EQ(footballer.Names(), (std::vector<std::string>{"OnEventKickStart", "OnEventKickEnd",
                                                            "OnEventKickStart", "OnEventKickEnd"}));
}

TEST(FootballerMotion, ChoosesAMovementByItsCodeAndPace) {
    const struct {
        int move;
        float speed;
        bool dribbleTrigger;
        const char* state;
    } cases[] = {
        {0, 0, false, "Idle"},         {0, 7, false, "Move"},           {1, 3, false, "Move"},
        {1000, 2, false, "SideStep"},  {2000, 2, false, "BackStep"},    {3000, 5, false, "Move"},
        {3000, 5, true, "Dribble"},    {10000, 0.5f, false, "GKReady"}, {10000, 5, false, "Move"},
        {10100, 0.5f, false, "GKSet"},
    };
    for (const auto& each : cases) {
        Footballer footballer;
        footballer.controller->SetInt("AnimMoveType", each.move);
        footballer.controller->SetFloat("Speed", each.speed);
        // A moment to settle into the movement before the trigger comes. The two rows with 3000 at
        // 5 differ in the trigger alone: without it he moves, with it he dribbles.
        footballer.Play(0.1f);
        if (each.dribbleTrigger)
            footballer.controller->SetTrigger("DribbleTrigger");
        footballer.Play(0.5f);
        EXPECT_EQ(footballer.controller->CurrentState(), each.state) << each.move << " at " << each.speed;
    }
    Footballer scorer;
    scorer.controller->SetInt("CelemonyType", 2);
    scorer.controller->SetTrigger("Trigger_Celemony");
    scorer.Play(0.5f);
    EXPECT_EQ(scorer.controller->CurrentState(), "CelebrateRun");
    // Three seconds have gone by in all, and nothing was set in between to stop the celebration.
    scorer.Play(2.5f);
    EXPECT_EQ(scorer.controller->CurrentState(), "Idle") << "the celebration ends by itself";
}

TEST(FootballerMotion, AKeeperReachesAsHighAsTheBall) {
    for (const float side : {-1.f, 0.f, 1.f}) {
        // Lower than the hands can be, so the first height passes and only sets the mark. From
        // there each height must lift the two hands by more than 0.1 together, which is 5 cm each
        // on average.
        float below = -1;
        for (const float height : {0.f, 0.5f, 1.f}) {
            Footballer keeper;
            keeper.controller->SetFloat("Height", height);
            keeper.controller->SetFloat("DirEvent", side);
            keeper.controller->SetInt("AnimStateType", 12000);
            // Looks at the reach a quarter of a second into the dive, with a new keeper for each
            // height.
            keeper.Play(0.25f);
            const float hands = keeper.Where("Hand.L").y + keeper.Where("Hand.R").y;
            EXPECT_GT(hands, below + 0.1f) << side << " at " << height;
            below = hands;
        }
    }
}

TEST(FootballerMotion, HoldsTheBallBetweenHisHands) {
    // The wrists sit a hand's length short of the palms: a held ball lies within reach of both, and they
    // are further apart than the ball is wide only by as much as the hands are thick.
    const engine::Skeleton& skeleton = *FootballerSkeleton();
    const int hold = skeleton.Find(bones::kBallHold);
    const int hands[] = {skeleton.Find("Hand.L"), skeleton.Find("Hand.R")};
    for (const char* name : {"GKHold", "GKHoldWalk", "ThrowHold"}) {
        const engine::BoneClip& clip = FootballerClipSet()[name];
        for (const float through : {0.f, 0.3f, 0.6f, 0.9f}) {
            // Begins again from the bind pose, so bones the clip has no track for are at rest and
            // nothing is left of the sample before.
            engine::Pose pose = skeleton.BindPose();
            clip.Sample(skeleton, through * clip.duration, pose);
            const std::vector<glm::mat4> model = pose.ToModel(skeleton);
            const Vec3 ball = model[hold][3];
            const Vec3 left = model[hands[0]][3];
            const Vec3 right = model[hands[1]][3];
            // The ball lies near the middle between the wrists, and the wrists are between 12 and
            // 34 cm apart: closer and the hands would be inside the ball, further and they would
            // not touch it.
            EXPECT_LT(glm::distance(ball, (left + right) / 2.f), 0.12f) << name << " at " << through;
            EXPECT_LT(glm::distance(left, right), 0.34f) << name << " at " << through;
            EXPECT_GT(glm::distance(left, right), 0.12f) << name << " at " << through;
        }
    }
}

/// How fast a foot on the ground goes back under the body, on average: as fast as the body goes forward, or
/// he skates. A foot is on the ground while it is within 4 cm of the lowest a foot comes.
float PlantedFootSpeed(float speed) {
    Footballer footballer;
    footballer.controller->SetFloat("Speed", speed);
    // Two seconds to get from standing into a steady run, so the start is not measured.
    footballer.Play(2);
    std::vector<Vec3> feet[2];
    // The 121 positions give 120 steps between them, two seconds in all.
    for (int frame = 0; frame < 121; ++frame) {
        footballer.Play(kFrame);
        feet[0].push_back(footballer.Where("Foot.L"));
        feet[1].push_back(footballer.Where("Foot.R"));
    }
    float lowest = 10;
    for (const auto& foot : feet) {
        for (const Vec3& at : foot)
            lowest = std::min(lowest, at.y);
    }
    float travelled = 0;
    float time = 0;
    for (const auto& foot : feet) {
        for (std::size_t frame = 1; frame < foot.size(); ++frame) {
            // Both ends of a step must be near the ground. A step in which the foot lands or lifts
            // is left out, since its swing would spoil the average.
            if (foot[frame].y < lowest + 0.04f && foot[frame - 1].y < lowest + 0.04f) {
                // He faces along z, so a foot going back loses z and the difference is positive.
                // From 0.30 to 0.25 in one frame is 0.05 m in 1/60 s, or 3 m/s.
                travelled += foot[frame - 1].z - foot[frame].z;
                time += kFrame;
            }
        }
    }
    // A foot that was never on the ground for two frames running gives 0 and not a division by
    // zero, and 0 fails the test below at each of its speeds.
    return time > 0 ? travelled / time : 0;
}

TEST(FootballerMotion, PlantsItsFeetAtTheSpeedItRuns) {
    for (const float speed : {1.4f, 3.f, 4.f, 6.f, 8.f})
        EXPECT_NEAR(PlantedFootSpeed(speed), speed, speed * 0.3f) << speed;
}

class PlacedFootballer : public engine::EngineTest {};

TEST_F(PlacedFootballer, StandsAndFacesWhereHisObjectDoes) {
    using engine::Object;
    Object& world = Load(R"(<Panel/>)");
    Object& side = world.AddChild("side");
    // Both the parent and the player are moved and turned, so a part placed by only one of the two
    // would end up in the wrong spot. The turns add up to 60 degrees about the vertical.
    side.transform.position = {6, 0, -3};
    side.transform.rotation = engine::space::FromEuler({0, 90, 0});
    Object& player = side.AddChild("player");
    player.transform.position = {1, 0, 2};
    player.transform.rotation = engine::space::FromEuler({0, -30, 0});
    BuildFootballer(player);
    // One flat colour without lighting, so a pixel of the picture can be compared for exact
    // equality.
    for (engine::MeshRenderer* part : player.GetAllBelow<engine::MeshRenderer>(true))
        part->material = {.baseColor = {1, 0, 0, 1}, .lit = false};
    player.GetOrAdd<engine::Animator>().SetController(MakeFootballerController(FootballerSkeleton()));
    Frames(10);

    // Each skinned part is drawn from the same bones, placed by his object in the world.
    const engine::Skeleton& skeleton = *FootballerSkeleton();
    const std::vector<glm::mat4> bind = skeleton.BindPose().ToModel(skeleton);
    // Takes the bone's rest position through the part's own bone matrix to its pose, and then
    // through the part's object into the world.
    const auto drawn = [&](const engine::MeshRenderer& part, std::string_view bone) {
        const auto index = static_cast<std::size_t>(skeleton.Find(bone));
        return Vec3(ToWorld(part.GetObject()) * part.BoneMatrices()[index] * bind[index][3]);
    };
    const glm::mat4 toWorld = ToWorld(player);
    const Vec3 feet = toWorld[3];
    // The 0 at the end makes this a direction, so the matrix turns it but does not shift it.
    const Vec3 facing = glm::normalize(Vec3(toWorld * glm::vec4(0, 0, 1, 0)));
    int posed = 0;
    for (const engine::MeshRenderer* part : player.GetAllBelow<engine::MeshRenderer>(true)) {
        if (part->BoneMatrices().empty())
            continue;
        ++posed;
        const Vec3 head = drawn(*part, bones::kHead);
        EXPECT_NEAR(head.y, 1.6f, 0.1f);
        // Measured on the ground plane: the head must be above the feet, whatever its height.
        EXPECT_LT(glm::distance(Vec3(head.x, 0, head.z), feet), 0.15f);
        EXPECT_GT(glm::dot(drawn(*part, bones::kToeR) - drawn(*part, bones::kFootR), facing), 0.08f);
    }
    // Parts without bone matrices are skipped above, so this makes sure that the loop really
    // checked some.
    EXPECT_GT(posed, 10);

    // And the picture shows him there, seen from his side.
    Object& eye = world.AddChild("eye");
    // The camera stands 4 m to this side at a height of 1.2 m and looks back along the same line,
    // so he is seen in profile and his facing runs across the picture.
    const Vec3 right = glm::cross(Vec3(0, 1, 0), facing);
    eye.transform.position = feet + Vec3(0, 1.2f, 0) + 4.f * right;
    eye.transform.rotation = engine::space::LookRotation(-right);
    engine::Camera3D& camera = eye.Add<engine::Camera3D>();
    camera.resolution = engine::Vec2(64);
    const engine::Image picture = camera.Capture();
    // Project gives the point as a fraction of the picture, which times the size is the pixel.
    const auto red = [&](Vec3 at) {
        const engine::Vec2 pixel = camera.Project(at).fraction * engine::Vec2(picture.size);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) ==
               engine::ToPixel(engine::Color{1, 0, 0, 1});
    };
    EXPECT_TRUE(red(feet + Vec3(0, 1.2f, 0)));
    // A point 0.6 m in front of his chest must be empty. Otherwise a picture that is red all over
    // would pass as well.
    EXPECT_FALSE(red(feet + Vec3(0, 1.2f, 0) + facing * 0.6f));
}

} // namespace
} // namespace prxm2
