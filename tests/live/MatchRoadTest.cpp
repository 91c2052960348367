#include "core/KZPDataManager.h"
#include "live/KZPLiveManager.h"
#include "live/match/KZPLiveState.h"
#include "net/KZPWebServer.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using MatchRoad = SignedInTest;

// The tool's Play asks the server for a computer club, and its opening of the match starts it live.
TEST_F(MatchRoad, PlayOpensAFriendlyThroughTheServerAndAnotherFollowsTheFinalWhistle) {
    KZPLiveManager& live = KZPLiveManager::inst();
    const KZPLiveState& state = KZPLiveState::inst();
    KZPDataManager::inst().Build_IsDevelopMode = true;
    // A match cannot start in the first seconds of the server client.
    RunFor(4);
    for (int match = 1; match <= 2; ++match) {
        KZPLiveState::inst().OnClickDebugPlay();
        UntilShown("btnGiveup");
        EXPECT_TRUE(live.m_bIsEnable);
        EXPECT_EQ(server.CountCalls(eKZPMessage::FriendlyMatchTeamInfo), match);
        EXPECT_EQ(server.CountCalls(eKZPMessage::MatchStart), match);
        EXPECT_GT(KZPWebServer::inst().m_nMatchResultID, 0);
        UntilShown("btnDebugEnd");
        RunFor(0.5);
        EXPECT_NE(state.m_eCurPlayMode, ePlayState::GameOver) << match;

        Tap("btnDebugEnd");
        EXPECT_EQ(live.m_fGameSpeed, 60);
        ASSERT_TRUE(RunUntil([&] { return state.m_eCurPlayMode == ePlayState::GameOver; }, 60)) << match;
        // The result stays up until it is closed.
        UntilShown("PopupLiveResult/btnContinue");
        EXPECT_TRUE(live.m_bIsEnable);
        TapWhenReady("PopupLiveResult/btnContinue");
        ASSERT_TRUE(RunUntil([&] { return !live.m_bIsEnable; }, 30)) << match;
        // Wait out the start guard of the server calls.
        RunFor(3.5);
    }
}

} // namespace
} // namespace prxm2
