/*
 * Checks the managers that live beside the data store: which of them survive a scene load, how
 * templates hide, how music tracks follow and fade into each other, and when effects are rendered.
 * Time passes through RunFor and Frames, so the music tests depend on the durations they pass, and
 * each step starts from what the one before left playing.
 */
#include "core/KZPGlobal.h"
#include "core/effects/KZPEffectManager.h"
#include "core/scenes/KZPSceneManager.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum eKZPBGM;

class Managers : public CoreTest {
protected:
    static KZPAudioManager& Audio() { return KZPAudioManager::inst(); }

    static std::vector<eKZPBGM> Playing() {
        std::vector<eKZPBGM> tracks;
        for (size_t track = 0; track < Index(END); ++track) {
            // A track may have no source yet, so the pointer is tested before it is asked.
            if (Audio().m_audioBGM[track] && Audio().m_audioBGM[track]->IsPlaying())
                tracks.push_back(static_cast<eKZPBGM>(track));
        }
        return tracks;
    }
};

TEST_F(Managers, OnlyTheDataStoreOutlivesALoad) {
    const Ref<KZPDataManager> data = Data();
    const Ref<KZPSceneManager> scenes = KZPSceneManager::inst();
    Scenes::Define("First", {});
    Scenes::Define("Second", {});
    Scenes::Load("First");
    // Puts the scene manager under the active scene, so that loading the next one destroys it. The
    // routine runs on the data store, which outlives the load and can carry it to its end.
    scenes->GetObject().SetParent(Scenes::Active());
    const RoutineHandle load =
        data->StartRoutine(scenes->LoadSceneAsync("Second", LoadMode::Single, nullptr));
    ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    // The reference turns false once its object is destroyed. The next call of inst() then gives a
    // new manager under the second scene.
    EXPECT_FALSE(scenes);
    EXPECT_EQ(KZPSceneManager::inst().GetObject().Path(), Scenes::Active().Path() + "/KZPSceneManager");
    EXPECT_EQ(&Data(), data.Get());
}

TEST_F(Managers, TheProductNameChoosesTheEditionOrQuits) {
    Restart([] { BuildSettings::Get().productName = "PRXM2O"; });
    EXPECT_EQ(KZPGlobal::State().PACKAGE_TYPE, ePACKAGE_TYPE::OneStore);
    Restart([] { BuildSettings::Get().productName = "Other"; });
    EXPECT_TRUE(Engine::IsQuitRequested());
    EXPECT_THAT(TakeErrors(), ElementsAre(" [Product Package] Illegal Product Name: Other"));
}

TEST_F(Managers, ATemplateHidesAndItsCopyShowsWithoutItsInnerTemplates) {
    Object& list =
        Load(R"(<Panel><Panel component="KZPPrefab"><Panel component="KZPPrefab"/></Panel></Panel>)");
    Object& row = list.AddClone(list.Child(0));
    // The copy is shown explicitly, and the template nested in it must stay hidden all the same.
    row.Show();
    EXPECT_FALSE(list.Child(0).IsShown());
    EXPECT_TRUE(row.IsShown());
    EXPECT_FALSE(row.Child(0).IsShown());
}

TEST_F(Managers, TheGeneralTracksStartFromSilenceAndTakeTurns) {
    Audio().UpdateBGM(RANDOM);
    for (const eKZPBGM track : {BGM0, BGM1, BGM2, BGM0}) {
        // After ten seconds the previous track must have faded out, as exactly one may be playing.
        // With the 233 below, each turn lasts 243 seconds.
        RunFor(10);
        EXPECT_THAT(Playing(), ElementsAre(track));
        RunFor(233);
    }
    Audio().UpdateBGM(NONE);
    RunFor(3);
    EXPECT_THAT(Playing(), IsEmpty());
    Audio().UpdateBGM(RANDOM);
    // Checked without any time passing, so a track has to start at once. Which one it is stays
    // open.
    EXPECT_THAT(Playing(), SizeIs(1));
}

TEST_F(Managers, AChosenLoopGoesOnAndAFanfareEnds) {
    Audio().UpdateBGM(MATCHPREV);
    // Longer than one turn of the general tracks, so this shows that a chosen track is not
    // replaced by the next.
    RunFor(250);
    EXPECT_THAT(Playing(), ElementsAre(MATCHPREV));
    Audio().UpdateBGM(VICTORY);
    RunFor(1);
    // One second into the change both tracks are at half volume, the old one falling and the new
    // one rising.
    EXPECT_NEAR(Audio().m_prevBGM->Volume(), 0.5f, 0.02f);
    EXPECT_NEAR(Audio().m_curBGM->Volume(), 0.5f, 0.02f);
    RunFor(60);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(Managers, MutingNeverTouchesTheSetting) {
    Audio().SetVolumeTotal(0.8f);
    Audio().SetVolumeBGM(0.5f);
    Audio().UpdateBGM(BGM1);
    // Repeats false and true in a row, as setting the same state twice must change nothing. When
    // enabled, the volume is the product 0.8 * 0.5 = 0.4.
    for (const bool enabled : {true, false, false, true, true}) {
        Audio().SetBGMEnable(enabled);
        RunFor(1);
        EXPECT_FLOAT_EQ(Audio().m_curBGM->Volume(), enabled ? 0.4f : 0);
        EXPECT_EQ(Data().m_fVolumeBGM, 0.5f);
    }
}

TEST_F(Managers, AnEffectIsFilmedWhileItsPictureShows) {
    const auto brightness = [&] { return Screenshot().At(640, 400).b; };
    auto& picture = Load(R"(<Picture component="KZPEffectTex" square="256"/>)").Require<KZPEffectTex>();
    for (size_t type = 0; type < Index(eKZPEffect::Num); ++type) {
        picture.m_effectType = static_cast<eKZPEffect>(type);
        picture.SetActive(true);
        Frames(2);
        EXPECT_GT(brightness(), 40) << type;
        picture.Hide();
        // Hiding the picture must also hide the effect behind it.
        EXPECT_FALSE(KZPEffectManager::inst().m_effects[type]->IsShown());
    }
}

} // namespace
} // namespace prxm2
