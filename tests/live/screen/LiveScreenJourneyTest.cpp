/*
 * Plays short visits to the live screen inside the whole signed-in game, with the play state set
 * by hand. StartMatch opens the screen, the tests tap their way through it, and the results are
 * read from the live manager and from the calls counted by the test server.
 */
#include "club/KZPClubManager.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "engine/scene/Time.h"
#include "live/KZPLiveManager.h"
#include "live/match/KZPLiveState.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// The live screen in the whole game, with a match whose play state the test holds.
class LiveScreenInGame : public SignedInTest {
protected:
    void StartMatch() {
        KZPLiveState& state = KZPLiveState::inst();
        // Current and last mode are set alike, so no change of state is pending when the screen
        // opens.
        state.m_eCurPlayMode = state.m_eLastPlayMode = ePlayState::PlayIng;
        KZPLiveManager::inst().m_bIsEnable = true;
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Live);
        UntilShown("btnGiveup");
    }
};

TEST_F(LiveScreenInGame, TheBackKeyAsksAndOnlyAYesTellsTheServerAndLeavesTheMatch) {
    StartMatch();
    PressKey(Key::Escape);
    TapWhenReady("btnCancel");
    Frames(2);
    EXPECT_TRUE(KZPLiveManager::inst().m_bIsEnable);
    EXPECT_EQ(server.CountCalls(eKZPMessage::MatchGiveup), 0);

    TapWhenReady("btnGiveup");
    TapWhenReady("btnOK");
    UntilShown("Home");
    UntilQuiet();
    EXPECT_FALSE(KZPLiveManager::inst().m_bIsEnable);
    EXPECT_EQ(server.CountCalls(eKZPMessage::MatchGiveup), 1);
}

TEST_F(LiveScreenInGame, TheSquadEditorSlowsTheMatchToANearStopAndItsCloseRestoresQuickView) {
    KZPClubManager& club = KZPClubManager::inst();
    // Quick view needs time left, counted from the club's last update.
    club.m_cMyClubInfo->Set(eKZPMSGClubInfo::QuickViewCool, 3600);
    club.m_fLastUpdateTimeClub = Time::Now();
    StartMatch();
    Tap("btnQuickView");
    KZPLiveManager& live = KZPLiveManager::inst();
    ASSERT_EQ(live.m_fGameSpeed, 2);

    Tap("btnSquad");
    const float opened = live.m_fGameSpeed;
    EXPECT_LT(opened, 2);
    Frames(10);
    EXPECT_NEAR(live.m_fGameSpeed, opened - 0.5f, 1e-4f); // by 0.05 a frame
    EXPECT_TRUE(FindTargets("btnGiveup").empty());
    Frames(40);
    // Fifty frames at 0.05 would take off 2.5, more than the speed ever was, so it must stop at
    // this floor.
    EXPECT_FLOAT_EQ(live.m_fGameSpeed, 0.005f);

    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupSquad>(eCtrl::PopupSquad).OnClickExit();
    Frames(2);
    EXPECT_EQ(live.m_fGameSpeed, 2);
    EXPECT_FALSE(FindTargets("btnGiveup").empty());
}

} // namespace
} // namespace prxm2
