/*
 * Puts the client into a live match by setting its state directly, then checks that giving up has
 * to be confirmed. Cancel leaves the match running and sends nothing, while OK sends one
 * MatchGiveup and leads back to Home.
 */
#include "live/KZPLiveManager.h"
#include "live/match/KZPLiveState.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

class LiveGiveup : public SignedInTest {
protected:
    void StartMatch() {
        KZPLiveState& state = KZPLiveState::inst();
        state.m_eCurPlayMode = state.m_eLastPlayMode = ePlayState::PlayIng;
        KZPLiveManager::inst().m_bIsEnable = true;
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Live);
        UntilShown("btnGiveup");
    }
};

TEST_F(LiveGiveup, TheBackKeyAsksAndOnlyAYesTellsTheServerAndLeavesTheMatch) {
    StartMatch();
    PressKey(Key::Escape);
    TapWhenReady("btnCancel");
    Frames(2);
    EXPECT_TRUE(KZPLiveManager::inst().m_bIsEnable);
    EXPECT_EQ(server.CountCalls(eKZPMessage::MatchGiveup), 0);

    // The button opens the question this time, after the Escape key did above.
    TapWhenReady("btnGiveup");
    TapWhenReady("btnOK");
    UntilShown("Home");
    UntilQuiet();
    EXPECT_FALSE(KZPLiveManager::inst().m_bIsEnable);
    EXPECT_EQ(server.CountCalls(eKZPMessage::MatchGiveup), 1);
}

} // namespace
} // namespace prxm2
