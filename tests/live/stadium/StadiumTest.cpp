/*
 * Loads the stadium scene for each test and checks it through rendered pictures and the state of
 * its components. Camera views and paths are judged by the share of grass-coloured pixels, with a
 * picture optionally kept for viewing. The boards and the crowd are instead built on a separate
 * hidden panel, given their settings and then shown, so they start with the test's values. RunFor
 * and Frames move the scene on between checks.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/draw3d/MeshRenderer.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/cameras/KZPTweenCamera.h"
#include "live/stadium/BannerControl.h"
#include "live/stadium/KZPLiveGround.h"
#include "live/stadium/KZPLiveLight.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

class Stadium : public CoreTest {
protected:
    Stadium() {
        Load(R"(<Include file="live/stadium/stadium.xml"/>)");
        Frames();
    }

    // Find's result is dereferenced unchecked, so the stadium scene must be loaded, as the
    // constructor does.
    static KZPLiveGround& Ground() { return *World::Find<KZPLiveGround>(); }
    static KZPLiveCameraManager& Cameras() { return KZPLiveCameraManager::inst(); }

    /// The share of a picture that is grass: green well above red and blue.
    static float GrassShare(const Image& picture) {
        // Green must lead red by more than 30 and blue by more than 20: (90, 130, 100) counts,
        // (100, 130, 100) does not.
        int grass = 0;
        for (const Pixel& pixel : picture.pixels)
            grass += pixel.g > pixel.r + 30 && pixel.g > pixel.b + 20;
        // An empty picture gives 0/0, a NaN, which fails every EXPECT_GT instead of passing
        // unnoticed.
        return static_cast<float>(grass) / static_cast<float>(picture.pixels.size());
    }

    /// Saves it where PRXM2_STADIUM_PICTURES names a folder, for a person to judge.
    static void Keep(const Image& picture, const std::string& name) {
        // getenv returns null when the variable is unset, and then nothing is encoded or written.
        if (const char* folder = std::getenv("PRXM2_STADIUM_PICTURES"))
            SaveFile(std::filesystem::path(folder) / (name + ".png"), EncodePng(picture));
    }

    static void SaveFile(const std::filesystem::path& file, const std::string& bytes) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        // A file that cannot be opened is passed over, since a kept picture has no part in the
        // test's result.
        if (out) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
    }
};

TEST_F(Stadium, EveryMatchCameraFramesThePitch) {
    // The ball on the centre spot, where the follow cameras start.
    for (const auto mode :
         {eLiveCamMode::Dynamic1, eLiveCamMode::Static1, eLiveCamMode::Top, eLiveCamMode::NewStatic}) {
        SCOPED_TRACE(EnumName(mode));
        Cameras().ChangeCameraMode(mode);
        Frames();
        const Image picture = KZPLiveCameraManager::m_curCamera->Capture();
        Keep(picture, std::string("camera-") + std::string(EnumName(mode)));
        EXPECT_GT(GrassShare(picture), 0.3f);
    }
    Cameras().EnableCamera(false);
}

TEST_F(Stadium, EveryPathEndsOnTheStadium) {
    KZPTweenCamera& tween = *Cameras().m_tweenCam;
    for (int path = 0; path < static_cast<int>(tween.actorPaths.size()); ++path) {
        SCOPED_TRACE(tween.actorPaths[path].name);
        Cameras().SetTweenCamera(static_cast<eTweenCameraworks>(path));
        // The start is captured before any time runs, and the end 0.1 s after the path's duration,
        // so the order of the two shares matters.
        for (const float share : {0.f, 1.f}) {
            if (share > 0)
                RunFor(tween.actorPaths[path].duration * share + 0.1);
            const Image picture = tween.Actor().Get<Camera3D>()->Capture();
            Keep(picture, "path-" + tween.actorPaths[path].name + (share > 0 ? "-end" : "-start"));
            EXPECT_GT(GrassShare(picture), 0.1f);
        }
    }
}

TEST_F(Stadium, ManagersComeOutOnlyForAMatch) {
    KZPLiveGround& ground = Ground();
    EXPECT_TRUE(ground.mCrowd->IsShown());
    EXPECT_TRUE(ground.mPeople->IsShown());
    EXPECT_FALSE(ground.mManagers->IsShown());
    ground.SetEnable(true);
    EXPECT_TRUE(ground.mManagers->IsShown());
    // Hiding them by hand makes their state differ from the enabled flag, so a repeated
    // SetEnable(true) that did any work would show them again.
    ground.mManagers->Hide();
    ground.SetEnable(true);
    EXPECT_FALSE(ground.mManagers->IsShown()) << "unchanged, so nothing is done";
    ground.SetEnable(false);
    ground.SetEnable(true);
    EXPECT_TRUE(ground.mManagers->IsShown());
}

TEST_F(Stadium, ShadowsFollowTheSetting) {
    KZPLiveLight& light = *World::Find<KZPLiveLight>();
    Data().m_bShadows = true;
    Frames();
    EXPECT_TRUE(light.lightDirectionShadow->shadows);
    Data().m_bShadows = false;
    Frames();
    EXPECT_FALSE(light.lightDirectionShadow->shadows);
}

TEST_F(Stadium, BoardsStayThenScrollToTheNextSponsor) {
    Object& object = Load(R"(<Panel hidden="true"/>)");
    BannerControl& boards = object.Add<BannerControl>();
    boards.stayTime = 0; // a stay of 10 s
    boards.waitPeriod = 2;
    object.Show();
    // Counted at 2 s, and each second after: the tenth count, at 11 s, starts a scroll of 2.5 s.
    RunFor(10.9);
    EXPECT_EQ(boards.stayTime, 10);
    EXPECT_EQ(boards.currentOffset.y, 0);
    // Now at 12.2 s, inside the scroll that runs from 11 s to 13.5 s.
    RunFor(1.3);
    EXPECT_NEAR(boards.currentOffset.y, 0.1f, 0.02f);
    RunFor(1.5);
    EXPECT_EQ(boards.currentOffset.y, 0.25f);
    EXPECT_EQ(boards.currentPart, 2);
    // Each change takes 12.5 s; after the fourth the boards are back at the first, offset 0.
    RunFor(3 * 12.5 - 2);
    EXPECT_GT(boards.currentOffset.y, 0.75f);
    RunFor(2);
    EXPECT_EQ(boards.currentOffset.y, 0);
    EXPECT_EQ(boards.currentPart, 1);
}

TEST_F(Stadium, CrowdFlipsThroughItsFramesAndRestsOnEmptySeats) {
    Object& object = Load(R"(<Panel hidden="true"/>)");
    MeshRenderer& stands = object.Add<MeshRenderer>();
    CrowdAnimation& crowd = object.Add<CrowdAnimation>();
    crowd.material = stands;
    crowd.fps = 4;
    crowd.texBench = std::make_shared<Surface>(Size(1, 1));
    // The surfaces look alike, but shared pointers compare by address, so each frame can still be
    // told apart.
    for (int frame = 0; frame < 3; ++frame)
        crowd.textures.push_back(std::make_shared<Surface>(Size(1, 1)));
    object.Show();
    EXPECT_EQ(crowd.current, 1);
    EXPECT_EQ(stands.material.texture, crowd.textures[1]);
    // At 4 frames a second each lasts 0.25 s; the extra 0.01 s steps safely past the change. The
    // next 0.25 s wraps from frame 2 to frame 0.
    RunFor(0.26);
    EXPECT_EQ(crowd.current, 2);
    RunFor(0.25);
    EXPECT_EQ(stands.material.texture, crowd.textures[0]) << "round again";

    crowd.EnableCrowdAnimation(false);
    EXPECT_EQ(stands.material.texture, crowd.texBench);
    // Four frame periods pass, so an animation still running would have replaced the bench
    // texture.
    RunFor(1);
    EXPECT_EQ(stands.material.texture, crowd.texBench);
    crowd.EnableCrowdAnimation(true);
    EXPECT_EQ(crowd.current, 1);
    object.DestroyNow();
    EXPECT_EQ(stands.material.texture, crowd.texBench);
}

} // namespace
} // namespace prxm2
