#include <cstdlib>
#include <filesystem>

#include "club/KZPClubManager.h"
#include "engine/input/InputEvent.h"
#include "live/KZPLiveManager.h"
#include "live/match/KZPLiveState.h"
#include "live/screen/KZPPanelLive.h"
#include "tests/support/ArcadeMatch.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using eLiveEffect = KZPPanelLive::eLiveEffect;

/// A whole game's match under the live screen. With PRXM2_LIVE_PICTURES naming a folder, it saves there the
/// pictures of each moment that it checks, in English and in Arabic.
class LiveScreenPictures : public SignedInTest {
protected:
    void TearDown() override {
        unsetenv("KESTROVA_SEED");
        SignedInTest::TearDown();
    }

    /// In English, then in Arabic, and back: the languages go round English, Portuguese, Indonesian,
    /// Persian, Arabic and Korean.
    void Picture(const std::string& name) {
        Save(name + "-en");
        for (int press = 0; press < 4; ++press)
            PressKey(Key::F4);
        Save(name + "-ar");
        for (int press = 0; press < 2; ++press)
            PressKey(Key::F4);
    }

    void Save(const std::string& name) {
        if (const char* folder = std::getenv("PRXM2_LIVE_PICTURES"))
            SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    void StartFriendly() {
        setenv("KESTROVA_SEED", "3", 1);
        CPlayerList opponent;
        for (const auto& card : KZPClubManager::inst().GetSquadPlayerList())
            opponent.rows.push_back(std::make_shared<CPlayer>(*card));
        KZPLiveManager& live = KZPLiveManager::inst();
        const auto away = ArcadeClub(kFirstArcadeStage);
        away->Set(eKZPMSGClubInfo::Name, "Norvale Rovers");
        ASSERT_TRUE(live.BeginLiveMode(eKZPMatchType::Friendly, away, &opponent));
        // As the match tool starts it, rather than waiting for the server's word.
        live.StartRoutine(live.PrepareLive());
        RunFor(1);
        live.SetEnableLive(true);
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Live);
        UntilShown("btnGiveup");
    }

    /// Runs the match fast until that state, then at its own pace for a moment.
    bool FastUntil(ePlayState playState) {
        KZPLiveManager::inst().m_fGameSpeed = 8;
        const bool reached = RunUntil([&] { return KZPLiveState::inst().m_eCurPlayMode == playState; }, 600);
        KZPLiveManager::inst().m_fGameSpeed = 1;
        RunFor(0.7);
        return reached;
    }

    KZPPanelLive& Screen() { return *KZPPanelManager::inst().GetPanel<KZPPanelLive>(eKZPPanel::Live); }
};

TEST_F(LiveScreenPictures, AMatchShowsItsOverlaysBannersAndViewsOverThePitch) {
    ASSERT_TRUE(RunUntil([&] { return KZPLiveManager::inst().IsPreloaded(); }, 10));
    StartFriendly();
    ASSERT_TRUE(RunUntil([&] { return Screen().m_Effects[Index(eLiveEffect::FirstHalf)]->IsShown(); }));
    RunFor(0.7);
    Picture("live-kickoff");

    RunFor(5);
    Picture("live-play");
    const std::pair<const char*, const char*> views[] = {
        {"btnCamStatic", "live-static"}, {"btnCamWide", "live-wide"}, {"btnCamTop", "live-top"}};
    for (const auto& [button, name] : views) {
        Tap(button);
        RunFor(2);
        Picture(name);
    }
    Tap("btnCamDynamic");

    ASSERT_TRUE(FastUntil(ePlayState::HalfTimeScene));
    EXPECT_TRUE(Screen().m_Effects[Index(eLiveEffect::HalfTime)]->IsShown());
    Picture("live-halftime");
    // This seed's first goal comes late in the second half.
    ASSERT_TRUE(FastUntil(ePlayState::Goal));
    EXPECT_TRUE(Screen().m_Effects[Index(eLiveEffect::Goal)]->IsShown());
    EXPECT_TRUE(Screen().m_ctrlGaolPlayer->IsShown());
    Picture("live-goal");
    RunFor(2.5);
    Picture("live-celebration");

    // The question, asked again in each language since its words are taken when it opens; a cancel leaves
    // it unanswered.
    for (const char* language : {"en", "ar"}) {
        Tap("btnGiveup");
        UntilShown("btnCancel");
        RunFor(0.5);
        Save(std::string("live-giveup-") + language);
        Tap("btnCancel");
        RunFor(0.5);
        for (int press = 0; press < 4; ++press)
            PressKey(Key::F4);
    }
    EXPECT_TRUE(Screen().IsShown());
}

} // namespace
} // namespace prxm2
