/*
 * Plays a match by hand in front of the live camera manager and checks which camera is current,
 * where it stands and what it shows. The fixture loads the camera layout and fills the manager's
 * feed with lambdas that read the fixture's own ball, game state and scorer. A test sets those
 * fields, steps the manager with UpdateCamera or lets frames run, then reads the cameras back. The
 * lambdas read the fields at each call, so a changed field counts from the next step on. Tests
 * that check exact places raise the camera's smooth value so that one step is enough to arrive.
 */
#include <cmath>
#include <optional>

#include "core/KZPDataManager.h"
#include "engine/draw3d/DebugLines.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "live/cameras/CameraRules.h"
#include "live/cameras/KZPFollowTargetCamera.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/cameras/KZPTweenCamera.h"
#include "tests/support/CoreTest.h"
#include "tests/support/Shapes3D.h"

namespace prxm2 {
namespace {

using enum eTweenCameraworks;

/// The cameras over a match that the test plays by hand: where the engine's ball is, the play state and
/// the game state.
class Cameras : public CoreTest {
protected:
    Cameras() {
        manager = Load(R"(<Include file="live/cameras/cameras.xml"/>)").Get<KZPLiveCameraManager>();
        // Get finds nothing when the loaded object does not carry the manager itself; the
        // singleton then takes its place.
        if (!manager)
            manager = &KZPLiveCameraManager::inst();
        Object& ballObject = Load("<Panel/>");
        ball = &ballObject;
        // A child of the ball, so its transform is an offset from the ball: with the ball at (10,
        // 0, 20) and a local (2, 12, 30) its world position is (12, 12, 50). Tests that set or
        // read dummy->transform work in that local space.
        dummy = &ballObject.AddChild("CameraDummy");
        scorer = &Load("<Panel/>");
        // The lambdas hold this fixture's address, so they are good only while the fixture lives.
        // The feed is set before Frames() below, so any step made in those frames already reads
        // the test's values. The second argument of isValidCurPlayMode is ignored: only the exact
        // play state counts.
        manager->m_feed = {
            .ballPosition = [this] { return ballAt; },
            .ballCameraDummy = [this] { return dummy; },
            .isValidCurPlayMode = [this](ePlayState wanted, bool) { return wanted == state.ePlayMode; },
            .gameState = [this]() -> const sGameState& { return state; },
            .livePlayer =
                [this](int index) { return index == 9 ? scorer : nullptr; }, // the only one on the pitch
            .triggerCelemony = [this](int index) { celebrated.push_back(index); },
        };
        Frames();
    }

    // The mode changes while the game state still holds the previous play state; then the new one
    // is stepped once. Asking for the mode that is already set still resets the current camera, so
    // a test that must keep the camera there was sets state.ePlayMode and calls UpdateCamera
    // itself.
    void Play(eLiveCamMode mode, ePlayState playState) {
        manager->ChangeCameraMode(mode);
        state.ePlayMode = playState;
        manager->UpdateCamera();
    }

    /// Puts the ball at a point of the engine, and its object there too.
    void BallAt(Vec3 at) {
        // Both are needed: the feed hands out ballAt, while the dummy takes its world position
        // from the ball object. With one of them left behind, the cameras would aim at one ball
        // and follow another.
        ballAt = at;
        ball->transform.position = at;
    }

    // The mode's number is its place in the list, so the mode asked for must have a camera there.
    KZPLiveCamera& Follow(eLiveCamMode mode) const { return *manager->m_CameraList[Index(mode)]; }
    Camera3D* PathCamera() const { return manager->m_tweenCam->Actor().Get<Camera3D>(); }
    // The place in actorPaths of the selected path, or -1 when none is selected.
    int PathPlaying() const { return manager->m_tweenCam->m_prePathIndex; }
    Camera3D* Current() const { return KZPLiveCameraManager::m_curCamera.Get(); }

    KZPLiveCameraManager* manager = nullptr;
    Object* ball = nullptr;
    Object* dummy = nullptr;
    Object* scorer = nullptr;
    Vec3 ballAt{0};
    sGameState state{};
    std::vector<int> celebrated;
};

TEST_F(Cameras, ChoosePathsByPlayState) {
    struct Case {
        eLiveCamMode mode;
        ePlayState playState;
        int minute;
        float ballX;
        int path; ///< -1 for none
    };
    // The rows sit at the edges of the rules: a ball at x 0 gives the away goal kick and one at x
    // 2 the home one, and a match over at minute 5 brings no path while minute 6 does. They run on
    // one manager, so a row without a path after one with a path also shows that the path camera
    // is hidden again.
    const Case cases[] = {
        {eLiveCamMode::Static1, ePlayState::BeforeKickOff, 0, 0, -1}, // reset each step instead
        {eLiveCamMode::Dynamic1, ePlayState::BeforeKickOff, 0, 0, Index(Intro)},
        {eLiveCamMode::Dynamic1, ePlayState::HalfTime, 45, 0, Index(Intro)},
        {eLiveCamMode::Dynamic1, ePlayState::GoalKick, 30, 0, Index(Away_GoalKick)},
        {eLiveCamMode::Dynamic1, ePlayState::GoalKick, 30, 2, Index(Home_GoalKick)},
        {eLiveCamMode::NewStatic, ePlayState::GoalKick, 30, 2, -1},
        {eLiveCamMode::NewStatic, ePlayState::GameOver, 5, 0, -1},
        {eLiveCamMode::NewStatic, ePlayState::GameOver, 6, 0, Index(Around)},
        {eLiveCamMode::Dynamic1, ePlayState::GameOver, 90, 0, Index(Around)},
        {eLiveCamMode::Top, ePlayState::GameOver, 90, 0, -1}, // the top view has no path cameras
        {eLiveCamMode::Static1, ePlayState::PlayIng, 12, 0, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message()
                     << EnumName(each.mode) << " " << EnumName(each.playState) << " " << each.minute << "'");
        // Minute and ball have to be set before Play, whose single UpdateCamera is the step that
        // chooses the path.
        state.iMin = each.minute;
        BallAt({each.ballX, 0, 0});
        Play(each.mode, each.playState);
        EXPECT_EQ(PathPlaying(), each.path);
        EXPECT_EQ(Current(), each.path < 0 ? Follow(each.mode).mCamera.Get() : PathCamera());
        EXPECT_EQ(manager->m_tweenCam->Actor().IsShown(), each.path >= 0);
    }
}

/// The rows of a picture that a red figure covers, top and bottom; none when it is not in the picture.
std::optional<std::pair<int, int>> RedRows(const Image& picture) {
    // One red pixel settles a row, hence the break. The first red row sets both ends and each
    // later one moves only the second: red in rows 40 to 44 gives {40, 44}. A gap between red rows
    // goes unnoticed.
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Pixel pixel = picture.At(x, y);
            if (pixel.r > 200 && pixel.g < 60 && pixel.b < 60) {
                rows = rows ? std::pair(rows->first, y) : std::pair(y, y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(Cameras, FollowTheScorerOnlyForTheClientsCelebration) {
    state.mainPlayerIndex = 9;
    Play(eLiveCamMode::Dynamic1, ePlayState::BeforeKickOff);
    ASSERT_EQ(Current(), PathCamera());

    state.iCelemonyType = 1;
    Play(eLiveCamMode::Dynamic1, ePlayState::Celemony);
    EXPECT_EQ(Current(), Follow(eLiveCamMode::Dynamic1).mCamera.Get()) << "the mode change resets";
    // From here the state is set directly, because the mode change in Play would put the follow
    // camera back. The kick-off brings the path camera forward again, so that the celebration
    // after it has a camera other than the default to keep.
    state.ePlayMode = ePlayState::BeforeKickOff;
    manager->UpdateCamera();
    state.ePlayMode = ePlayState::Celemony;
    manager->UpdateCamera();
    EXPECT_EQ(Current(), PathCamera()) << "kind 1 keeps the camera there was";
    EXPECT_TRUE(celebrated.empty());

    // A scorer without a live player is passed over too.
    state.iCelemonyType = 0;
    // The feed knows only index 9, so 40 yields a null player. Kind 0 would allow the scorer's
    // camera, so it is the missing player alone that leaves the path camera in place here.
    state.mainPlayerIndex = 40;
    manager->UpdateCamera();
    EXPECT_EQ(Current(), PathCamera());
    EXPECT_TRUE(celebrated.empty());

    state.mainPlayerIndex = 9;
    // This one step triggers the celebration, makes the scorer's camera current and gives it its
    // target. Comparing with the whole vector {9} also shows that the celebration was triggered
    // once and not by an earlier step.
    manager->UpdateCamera();
    KZPFollowTargetCamera& follow = *manager->mPlayerCameraRoot;
    EXPECT_EQ(celebrated, std::vector<int>{9});
    EXPECT_EQ(Current(), follow.GetObject().Get<Camera3D>());
    EXPECT_TRUE(follow.IsShown());
    EXPECT_EQ(follow.Target.Get(), scorer);

    // At the kick-off the path camera flies, and the scorer's camera no longer draws over it.
    state.ePlayMode = ePlayState::BeforeKickOff;
    manager->UpdateCamera();
    EXPECT_EQ(Current(), PathCamera());
    // At the kick-off the check is on the camera component, which is what draws; the object as a
    // whole has to be hidden once play runs.
    EXPECT_FALSE(follow.GetObject().Get<Camera3D>()->IsEnabled());
    state.ePlayMode = ePlayState::PlayIng;
    manager->UpdateCamera();
    EXPECT_FALSE(follow.IsShown());
}

TEST_F(Cameras, TheScorersCameraFramesHimWhereverHeCelebrates) {
    // A red figure as tall as a footballer stands in for him.
    Object& figure = scorer->AddChild("Figure");
    // The box is 1.8 high and its centre 0.9 up, so its foot is level with the scorer. Unlit, it
    // is drawn in its plain red, which the limits in RedRows rely on: shading could take the red
    // below 200 and lose him.
    figure.transform.position = {0, 0.9f, 0};
    MeshRenderer& shown = figure.Add<MeshRenderer>();
    shown.mesh = MakeBox({0.5f, 1.8f, 0.3f});
    shown.material.baseColor = {1, 0, 0, 1};
    shown.material.lit = false;

    state.mainPlayerIndex = 9;
    Play(eLiveCamMode::NewStatic, ePlayState::Celemony);
    Camera3D& camera = *manager->mPlayerCameraRoot->GetObject().Get<Camera3D>();
    ASSERT_EQ(Current(), &camera);
    // Before each goal, by each corner flag, on the halfway line and along both touchlines.
    const Vec3 places[] = {{45, 0, 0},   {-45, 0, 8},  {52, 0, -34}, {-52, 0, 34}, {0, 0, 0},
                           {20, 0, -34}, {-20, 0, 34}, {0, 0, -17},  {30, 0, 15}};
    for (const Vec3 place : places) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.z);
        // Play is not called again for the new place: the camera has to come after him by itself
        // within the three seconds.
        scorer->transform.position = place;
        RunFor(3);
        EXPECT_EQ(manager->mPlayerCameraRoot->GetObject().Parent()->transform.position, place);
        const Image picture = camera.Capture();
        const auto rows = RedRows(picture);
        ASSERT_TRUE(rows) << "he is not in the picture";
        // The limits scale with the picture. At a height of 720 the head must be below row 36, the
        // boots above row 684, and more than 51 rows must lie between them.
        const int height = picture.size.y;
        EXPECT_GT(rows->first, height / 20) << "his head is cut off";
        EXPECT_LT(rows->second, height - height / 20) << "his boots are cut off";
        EXPECT_GT(rows->second - rows->first, height / 14) << "he is lost in the picture";
    }
}

TEST_F(Cameras, LowCameraRunsBehindTheBallAndTurnsToIt) {
    KZPLiveCamera& camera = Follow(eLiveCamMode::Dynamic1);
    camera.smooth = 1000; // straight to its target, so the test can read it
    BallAt({10, 0, 20});
    Play(eLiveCamMode::Dynamic1, ePlayState::PlayIng);

    // zf = 0.6: the dummy at the ball + (2, 12, 30), and the camera 3 below it and 9 nearer the pitch.
    EXPECT_EQ(dummy->transform.position, Vec3(2, 12, 30));
    // Ball (10, 0, 20) plus the dummy's offset (2, 12, 30) is (12, 12, 50) in the world; 3 down
    // and 9 nearer makes (12, 9, 41).
    const Vec3 at = WorldPosition(camera.GetObject());
    EXPECT_NEAR(at.x, 12, 1e-4);
    EXPECT_NEAR(at.y, 9, 1e-4);
    EXPECT_NEAR(at.z, 41, 1e-4);

    // Side on, round by the angle between +x and the ball, and down by 35 - 6 degrees.
    const Vec3 dir = glm::normalize(ballAt - at);
    // From (12, 9, 41) to the ball is (-2, -9, -21), about 22.9 long, so dir.x is about -0.087 and
    // the yaw about 95 degrees.
    const float yaw = glm::degrees(std::acos(dir.x));
    // Quat(1, 0, 1, 0) is not of unit length and must be normalized before it can stand for a
    // rotation. The product applies from the right: first the tilt of 29 degrees, then the yaw,
    // then the fixed turn. Another order gives another view.
    const Quat expected = space::Normalized(Quat(1, 0, 1, 0)) * space::AngleAxis(yaw, space::kUp) *
                          space::AngleAxis(29, space::kRight);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped before it is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(camera.GetObject().transform.rotation, expected)), 1, 1e-5);
    EXPECT_NEAR(WorldForward(camera.GetObject()).y, -std::sin(glm::radians(29.f)), 1e-4);

    // Far out on the wing it stays within its bounds: x within 30, z within 0 to 60 less its lead.
    BallAt({150, 1, -200});
    manager->UpdateCamera();
    const Vec3 bounded = WorldPosition(camera.GetObject());
    EXPECT_NEAR(bounded.x, 30, 1e-4);
    EXPECT_NEAR(bounded.z, 7.5f, 1e-4);
    const Quat turn = camera.GetObject().transform.rotation;
    // An arc cosine is NaN for an argument even slightly outside -1 to 1, and NaN spreads through
    // every product after it, so the far ball is checked for it.
    EXPECT_FALSE(std::isnan(turn.w) || std::isnan(turn.x));
}

// In development mode the low camera and the scorer's camera show what they aim by: blue 20 along the way to
// the ball, green to the point they aim from, red to the ball.
TEST_F(Cameras, InDevelopmentTheFollowingCamerasShowWhatTheyAimBy) {
    const auto lines = [] {
        // The span only views lines that DebugLines holds; the copy stays as it was when later
        // frames give others.
        const std::span<const LineVertex> given = DebugLines::Given();
        return std::vector<LineVertex>(given.begin(), given.end());
    };
    const auto expectAims = [&](const Object& eye, Vec3 from, Vec3 to) {
        const std::vector<LineVertex> given = lines();
        // Two vertices make a line, so six are three lines: the even ones lie at the eye and the
        // odd ones at the listed ends. A failed ASSERT_EQ leaves only this lambda, which is enough
        // to keep the loop from reading past the end.
        ASSERT_EQ(given.size(), 6U);
        const Vec3 c = WorldPosition(eye);
        const Vec3 dir = glm::normalize(to - c);
        const struct {
            Vec3 end;
            Pixel color;
        } expected[] = {{c + dir * 20.f, Pixel(0, 0, 255, 255)},
                        {from, Pixel(0, 255, 0, 255)},
                        {to, Pixel(255, 0, 0, 255)}};
        for (size_t line = 0; line < 3; ++line) {
            SCOPED_TRACE(line);
            EXPECT_LT(glm::distance(given[2 * line].position, c), 1e-4f);
            EXPECT_LT(glm::distance(given[2 * line + 1].position, expected[line].end), 1e-3f);
            EXPECT_EQ(given[2 * line].color, expected[line].color);
            EXPECT_EQ(given[2 * line + 1].color, expected[line].color);
        }
    };
    BallAt({10, 0, 20});
    Play(eLiveCamMode::Dynamic1, ePlayState::PlayIng);
    EXPECT_TRUE(lines().empty()) << "none outside development mode";

    KZPDataManager::inst().Build_IsDevelopMode = true;
    manager->UpdateCamera();
    expectAims(Follow(eLiveCamMode::Dynamic1).GetObject(), WorldPosition(*dummy), ballAt);
    // A frame passes so that the low camera's lines are gone before the side view is asked for its
    // own.
    Frames();
    Play(eLiveCamMode::NewStatic, ePlayState::PlayIng);
    EXPECT_TRUE(lines().empty()) << "the side view has none";

    // The scorer's camera, stepped on its own, aims from its pivot at him.
    state.mainPlayerIndex = 9;
    scorer->transform.position = {20, 0, 10};
    Play(eLiveCamMode::Dynamic1, ePlayState::Celemony);
    // However many frames fit in this time, six vertices are still expected: lines do not pile up,
    // and the low camera adds none while the scorer's camera is current.
    RunFor(0.1);
    const KZPFollowTargetCamera& follow = *manager->mPlayerCameraRoot;
    expectAims(follow.GetObject(), WorldPosition(*follow.camPivot), scorer->transform.position);
}

TEST_F(Cameras, SideViewsSlideAlongTheTouchlineWithinBounds) {
    struct Case {
        eLiveCamMode mode;
        Vec3 ball;
        Vec3 dummyLocal; ///< where the low camera left it
        Vec3 expected;   ///< of a camera that starts at (0, 16, 20)
    };
    // The low side view keeps its z of 20 and goes 2 past the ball in x, up to 30. The new one
    // takes the dummy's world place: in the last row ball (5, 0, 10) and offset (1, 12, 27) make
    // (6, 12, 37), so x is 6, and z is 30 at most plus the starting 20, which is 50. The height
    // stays 16 throughout.
    const Case cases[] = {
        {eLiveCamMode::Static1, {10, 0, 5}, {0, 0, 0}, {12, 16, 20}},
        {eLiveCamMode::Static1, {100, 0, 5}, {0, 0, 0}, {30, 16, 20}},
        {eLiveCamMode::NewStatic, {10, 0, 5}, {0, 0, 0}, {10, 16, 25}},
        {eLiveCamMode::NewStatic, {-45, 0, -40}, {0, 0, 0}, {-30, 16, -10}},
        {eLiveCamMode::NewStatic, {5, 0, 10}, {1, 12, 27}, {6, 16, 50}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(each.mode) << " " << each.ball.x << "," << each.ball.z);
        KZPLiveCamera& camera = Follow(each.mode);
        camera.smooth = 1000;
        camera.GetObject().transform.position = {0, 16, 20};
        const Quat turn = camera.GetObject().transform.rotation;
        dummy->transform.position = each.dummyLocal;
        BallAt(each.ball);
        Play(each.mode, ePlayState::PlayIng);
        const Vec3 at = WorldPosition(camera.GetObject());
        EXPECT_NEAR(glm::distance(at, each.expected), 0, 1e-4) << at.x << " " << at.y << " " << at.z;
        EXPECT_EQ(camera.GetObject().transform.rotation, turn);
    }
}

TEST_F(Cameras, ModeChangesShowOnlyTheChosenCamera) {
    manager->ChangeCameraMode(eLiveCamMode::Top);
    EXPECT_EQ(KZPLiveCameraManager::m_curCameraType, eLiveCamMode::Top);
    EXPECT_EQ(Data().m_curCameraType, eLiveCamMode::Top) << "kept for the settings file";
    for (const auto mode :
         {eLiveCamMode::Dynamic1, eLiveCamMode::Static1, eLiveCamMode::Top, eLiveCamMode::NewStatic})
        EXPECT_EQ(Follow(mode).IsShown(), mode == eLiveCamMode::Top) << EnumName(mode);
    EXPECT_EQ(Current(), Follow(eLiveCamMode::Top).mCamera.Get());
    EXPECT_TRUE(Follow(eLiveCamMode::Top).mCamera->orthographic);

    // Top stands still, whatever the ball does.
    const Vec3 before = Follow(eLiveCamMode::Top).GetObject().transform.position;
    BallAt({30, 0, 20});
    manager->UpdateCamera();
    EXPECT_EQ(Follow(eLiveCamMode::Top).GetObject().transform.position, before);

    manager->EnableCamera(false);
    for (const auto& camera : manager->m_CameraList)
        EXPECT_FALSE(camera->IsShown());
}

TEST_F(Cameras, PathCameraPlaysASelectedPathOnce) {
    KZPTweenCamera& tween = *manager->m_tweenCam;
    tween.StartSelected(Index(Squad));
    RunFor(2);
    const Vec3 flown = tween.Actor().transform.position;
    EXPECT_NE(flown, tween.actorPaths[Index(Squad)].points.front());

    // Asking for the path that is already flying must not start it over, so the camera ends up
    // farther from the first point than before. That measure works as long as the path leads away
    // from its start.
    tween.StartSelected(Index(Squad));
    Frames();
    EXPECT_GT(glm::distance(tween.Actor().transform.position, tween.actorPaths[Index(Squad)].points.front()),
              glm::distance(flown, tween.actorPaths[Index(Squad)].points.front()))
        << "asked again, it flies on";

    tween.StopSelected();
    EXPECT_EQ(tween.m_prePathIndex, -1);
    EXPECT_FALSE(tween.Actor().IsShown());
    tween.StartSelected(Index(Squad));
    // No frame runs in between: a start after a stop puts the camera on the first point at once.
    EXPECT_EQ(tween.Actor().transform.position, tween.actorPaths[Index(Squad)].points.front());

    // A screen's backdrop move goes to the same path camera, and comes back once a match is over; the
    // moves the match road asks for do not.
    manager->SetBackdrop(Squad);
    // Player takes the path camera over from the backdrop. The second InitCamera clears it to -1
    // without bringing Squad back; that is left to EnableCamera(false), which therefore ends with
    // a path camera still drawing.
    manager->InitCamera();
    manager->SetTweenCamera(Player);
    EXPECT_EQ(tween.m_prePathIndex, Index(Player));
    EXPECT_EQ(Current(), PathCamera()) << "the pre-match screen shows its move, not the follow camera";
    manager->InitCamera();
    EXPECT_EQ(tween.m_prePathIndex, -1);
    manager->EnableCamera(false);
    EXPECT_EQ(tween.m_prePathIndex, Index(Squad));
    EXPECT_EQ(Current(), PathCamera());
    EXPECT_TRUE(PathCamera()->IsEnabled());
}

TEST_F(Cameras, EveryPathFliesAtAnEvenPaceOnce) {
    // Each path's duration is split by the easing alone: a quarter of the time covers a quarter of the
    // way, not the sixth an easing in and out would.
    KZPTweenCamera& tween = *manager->m_tweenCam;
    for (int index = 0; index < static_cast<int>(Index(eTweenCameraworks::Num)); ++index) {
        const CameraPath& path = tween.actorPaths[index];
        SCOPED_TRACE(path.name);
        EXPECT_FALSE(path.loops);
        float length = 0;
        for (size_t i = 1; i < path.points.size(); ++i)
            length += glm::distance(path.points[i - 1], path.points[i]);
        tween.StopSelected();
        tween.StartSelected(index);
        RunFor(path.duration / 4);
        // Measured in a straight line from the first point, which equals the way flown while that
        // stretch is straight. For a path 40 long the camera must be about 10 from its start, give
        // or take 0.8.
        const float flown = glm::distance(tween.Actor().transform.position, path.points.front());
        EXPECT_NEAR(flown / length, 0.25f, 0.02f);
    }
}

TEST_F(Cameras, PathCameraInOtherModes) {
    // Loaded hidden, so that the paths and the method are in place before Show() sets the
    // component going.
    Object& object = Load(R"(<Panel hidden="true"/>)");
    object.transform.position = {10, 0, 0};
    KZPTweenCamera& tween = object.Add<KZPTweenCamera>();
    // From x 10 the first points are 40, 2 and 2 away, and the path without points has no distance
    // at all, so index 2 wins over index 3 by coming first.
    tween.actorPaths = {{.name = "far", .points = {{50, 0, 0}, {60, 0, 0}}},
                        {.name = "empty"},
                        {.name = "near", .points = {{12, 0, 0}, {20, 0, 0}}},
                        {.name = "near too", .points = {{8, 0, 0}, {0, 0, 0}}}};
    tween.nextPathMethod = NextPathMethod::StartClosestPath;
    object.Show();
    EXPECT_EQ(tween.actorTween->Playing(), &tween.actorPaths[2]) << "the first of the nearest";

    tween.StartSelected(0);
    EXPECT_EQ(tween.m_prePathIndex, -1) << "only in selected mode";

    tween.nextPathMethod = NextPathMethod::StartNextPath;
    // Index 3 is the last of the four paths, so the start after it has to wrap to 0.
    tween.m_nextPathIndex = 3;
    tween.StartPath();
    EXPECT_EQ(tween.actorTween->Playing(), &tween.actorPaths[3]);
    tween.StartPath();
    EXPECT_EQ(tween.actorTween->Playing(), &tween.actorPaths[0]) << "and round again";
}

TEST(TallScreens, WidenTheView) {
    // The figures fit 50 times height over width, less 28, and no less than 0: 2340 / 1080 gives
    // 108.33 - 28 = 80.33, and 720 / 1280 gives 28.125 - 28 = 0.125. A screen of no size has no
    // ratio and still yields 0.
    EXPECT_NEAR(TallScreenWidening({1080, 2340}), 80.33f, 0.01f);
    EXPECT_NEAR(TallScreenWidening({1280, 720}), 0.125f, 1e-4);
    EXPECT_EQ(TallScreenWidening({2340, 1080}), 0);
    EXPECT_EQ(TallScreenWidening({0, 0}), 0);
}

TEST_F(Cameras, TallScreensWidenEveryCameraOnce) {
    const Camera3D& top = *Follow(eLiveCamMode::Top).mCamera;
    const float size = top.orthographicSize;
    const float field = top.fieldOfView;
    manager->ChangeCameraMode(eLiveCamMode::Top);
    // Three frames, so that a widening added anew in each would show up as 0.375 and not 0.125.
    Frames(3);
    EXPECT_NEAR(top.orthographicSize - size, 0.125f, 1e-4);
    EXPECT_NEAR(top.fieldOfView - field, 0.125f, 1e-4);
}

} // namespace
} // namespace prxm2
