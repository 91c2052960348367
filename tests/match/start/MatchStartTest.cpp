#include "app/MainScene.h"
#include "club/KZPClubManager.h"
#include "engine/base/Strings.h"
#include "live/KZPLiveManager.h"
#include "live/teams/KZPLiveTeam.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "match/start/KZPCtrlPopupMatchReady.h"
#include "match/start/KZPCtrlStatisticSlider.h"
#include "match/start/KZPPanelLivePrevious.h"
#include "match/start/KZPPopupFindOpponent.h"
#include "net/KZPWebServer.h"
#include "net/records/MatchRecords.h"
#include "standins/server/Answer.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/ArcadeMatch.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
constexpr int kComputerClub = 1; ///< the weakest of the clubs that the server plays with itself

class MatchStartTest : public SignedInTest {
protected:
    void TearDown() override {
        KZPCtrlAuto::SetAutoEnable(false);
        SignedInTest::TearDown();
    }

    static KZPPanelLivePrevious& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelLivePrevious>(eKZPPanel::LivePrevious);
    }

    static sLiveTeam& Side(eTeam team) { return KZPLiveTeam::inst().GetTeamInfo(team); }

    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }

    /// The mode screen's part: both sides to the engine and the match announced to the server. `arrange`
    /// may change the sides before the pre-match screen reads them.
    void Announce(eKZPMatchType type, const std::function<void()>& arrange = {}) {
        // A match cannot start in the first seconds of the server client.
        RunFor(4);
        CPlayerList opponent;
        for (const auto& card : KZPClubManager::inst().GetSquadPlayerList())
            opponent.rows.push_back(std::make_shared<CPlayer>(*card));
        auto club = ArcadeClub(kFirstArcadeStage);
        if (type == eKZPMatchType::WorldRanking) {
            // The server starts a world-ranking match only for a club of the season, against a computer club.
            KZPWebServer::inst().RequestWorldRankingJoin();
            RunFor(1);
            club->Set(eKZPMSGClubInfo::ID, kComputerClub);
        }
        ASSERT_TRUE(KZPLiveManager::inst().BeginLiveMode(type, club, &opponent));
        if (arrange)
            arrange();
        UntilCountdown();
    }

    void UntilCountdown() {
        ASSERT_TRUE(RunUntil([] { return Screen().m_trmTimer->IsShown(); }, 30));
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }

    static bool IsLive() { return KZPLiveManager::inst().m_bIsEnable; }
};

TEST_F(MatchStartTest, InAutoPlayTheCountdownShowsThreeTwoOneAndTheLiveScreenFollows) {
    KZPCtrlAuto::SetAutoEnable(true);
    Announce(eKZPMatchType::Arcade);
    std::vector<std::string> shown;
    double waited = 0;
    while (!IsLive() && waited < 10) {
        if (Screen().m_trmTimer->IsShown() && (shown.empty() || shown.back() != Text(Screen().m_lblTimer)))
            shown.push_back(Text(Screen().m_lblTimer));
        Frames();
        waited += 1.0 / 60;
    }
    EXPECT_THAT(shown, ElementsAre("Kick-off in 3", "Kick-off in 2", "Kick-off in 1"));
    EXPECT_NEAR(waited, 3, 0.1);
    EXPECT_FALSE(IsShown("btnGiveup"));
    UntilShown("btnGiveup");
    EXPECT_FALSE(Screen().IsShown());
}

TEST_F(MatchStartTest, TheStopButtonLeavesTheStartButtonWaitingWithoutALimit) {
    Announce(eKZPMatchType::Arcade);
    EXPECT_FALSE(IsShown("btnGameStart"));
    Tap("btnAutoStop");
    RunFor(20);
    EXPECT_FALSE(IsLive());
    EXPECT_FALSE(Screen().m_trmTimer->IsShown());
    Tap("btnGameStart");
    EXPECT_TRUE(IsLive());
    UntilShown("btnGiveup");
}

// Details that cannot be shown leave the sides half drawn, and the match still kicks off.
TEST_F(MatchStartTest, ASideWhoseDetailsCannotBeShownStillKicksOff) {
    Announce(eKZPMatchType::WorldRanking,
             [] { Side(eTeam::Away).cClubInfo->Set(eKZPMSGClubInfo::CP, "spoilt"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("malformed number")));
    RunFor(9);
    EXPECT_TRUE(IsLive());
}

// The countdown of the first preparation must not start the engine while the second one dresses the players.
TEST_F(MatchStartTest, ARefreshStartsThePreparationAgainAndStopsTheOldCountdown) {
    Announce(eKZPMatchType::Arcade);
    const int firstView = Screen().m_curStatistic;
    RunFor(6);
    Screen().m_bUpdatePanel = true;
    RunFor(1);
    EXPECT_FALSE(IsLive());
    UntilCountdown();
    EXPECT_NE(Screen().m_curStatistic, firstView) << "each preparation shows the other view first";
    RunFor(7.5);
    EXPECT_FALSE(IsLive());
    RunFor(1);
    EXPECT_TRUE(IsLive());
}

// In the moment between the start and the live screen the engine's match exists already: a refresh must not
// prepare and start it a second time.
TEST_F(MatchStartTest, ARefreshAfterTheStartLeavesTheLiveScreenToFollow) {
    Announce(eKZPMatchType::Arcade);
    Tap("btnAutoStop");
    Tap("btnGameStart");
    Screen().m_bUpdatePanel = true;
    RunFor(0.5);
    EXPECT_EQ(KZPPanelManager::inst().GetCurPanel(), eKZPPanel::Live);
    EXPECT_TRUE(IsLive());
    EXPECT_FALSE(Screen().m_ctrlReady->IsShown());
}

TEST_F(MatchStartTest, TheConditionPenaltyCountsOnlyWhereTheModeAppliesIt) {
    struct Case {
        eKZPMatchType type;
        int homeCP;
        const char* penalty;
    };
    for (const Case& c :
         {Case{eKZPMatchType::WorldRanking, 45, "0%"}, Case{eKZPMatchType::WorldRanking, 39, "-5%"},
          Case{eKZPMatchType::WorldRanking, 85, "+20%"}}) {
        Announce(c.type, [&] { Side(eTeam::Home).cClubInfo->Set(eKZPMSGClubInfo::CP, c.homeCP); });
        EXPECT_EQ(Text(Screen().m_lblCondition[0]), c.penalty) << c.homeCP;
        EXPECT_TRUE(IsShown("condition0")) << c.homeCP;
        Tap("btnAutoStop");
        KZPLiveManager::inst().EndLiveMode();
    }

    Announce(eKZPMatchType::Arcade, [] { Side(eTeam::Home).cClubInfo->Set(eKZPMSGClubInfo::CP, 0); });
    EXPECT_FALSE(IsShown("condition0"));
    EXPECT_FALSE(IsShown("condition1"));
    EXPECT_EQ(Text(Screen().m_lblCondSum[0]), "0");
    EXPECT_EQ(Text(Screen().m_lblCondSum[1]), "0");
}

// 799 x -5 % is -39.95: the bonus is cut towards zero, not rounded down.
TEST_F(MatchStartTest, TheConditionBonusIsCutTowardsZero) {
    Announce(eKZPMatchType::WorldRanking, [] {
        sLiveTeam& home = Side(eTeam::Home);
        home.cClubInfo->Set(eKZPMSGClubInfo::CP, 39);
        for (GroupBonus& player : home.iStatAvg)
            player.fill(0);
        home.iStatAvg[0][1] = 799;
    });
    EXPECT_EQ(Text(Screen().m_ctrlStatistic[1]->m_lblCondition[0]), "-39");
    EXPECT_EQ(Text(Screen().m_ctrlStatistic[1]->m_lblStats[0]), "799");
    EXPECT_EQ(Text(Screen().m_lblCondSum[0]), "-39");
    KZPCtrlAuto::SetAutoEnable(true);
    MatchPicture(*this, "prematch-ranking-auto", [this] { Frames(2); });
}

TEST_F(MatchStartTest, TheBarsShowTheHomeShareAndHalfWhenBothAreZero) {
    Announce(eKZPMatchType::Arcade);
    KZPCtrlStatisticSlider& bar = *Screen().m_ctrlStatistic[0];
    bar.SetStatistic(0, 0, 0, 0);
    EXPECT_FLOAT_EQ(bar.m_sliderBase->Value(), 0.5f);
    bar.SetStatistic(300, 100, -20, 20);
    EXPECT_FLOAT_EQ(bar.m_sliderBase->Value(), 0.7f);
    EXPECT_EQ(Text(bar.m_lblCondition[0]), "-20");
    EXPECT_EQ(Text(bar.m_lblCondition[1]), "+20");
    bar.SetReaultStatistic(0, 0, true);
    EXPECT_FLOAT_EQ(bar.m_sliderBase->Value(), 0.5f);
    bar.SetReaultStatistic(58, 42, true);
    EXPECT_EQ(Text(bar.m_lblStats[0]), "58%");
    EXPECT_FLOAT_EQ(bar.m_sliderBase->Value(), 0.58f);
}

// Whether refused, given up by the request layer or answered with nothing to open, a match that does not
// start must leave neither the live cameras on behind the mode screen nor auto play waiting for it.
TEST_F(MatchStartTest, AMatchStartThatOpensNoMatchSwitchesTheCamerasAndAutoPlayOff) {
    struct Case {
        const char* name;
        InProcessServer::Fault fault;
        size_t errors; ///< logged for a reply that is not what the call answers
    };
    const Case cases[] = {
        {"refused", InProcessServer::Fault::Result(eKZPMessage::MatchStart, 1), 0},
        {"connection cut", InProcessServer::Fault::Cut(), 0},
        {"server fault", InProcessServer::Fault::Result(eKZPMessage::MatchStart, -1), 0},
        {"no club record", InProcessServer::Fault::Result(eKZPMessage::MatchStart, 0), 1},
    };
    for (const Case& c : cases) {
        server.Spoil(eKZPMessage::MatchStart, c.fault);
        KZPCtrlAuto::SetAutoEnable(true);
        RunFor(4);
        ASSERT_TRUE(KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::Arcade, ArcadeClub(kFirstArcadeStage),
                                                         nullptr));
        UntilQuiet();
        RunFor(0.5);
        EXPECT_NE(KZPPanelManager::inst().GetCurPanel(), eKZPPanel::LivePrevious) << c.name;
        EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable()) << c.name;
        EXPECT_EQ(TakeErrors().size(), c.errors) << c.name;
        for (const Ref<KZPLiveCamera>& camera : KZPLiveCameraManager::inst().m_CameraList) {
            if (camera) {
                EXPECT_FALSE(camera->IsShown()) << c.name;
            }
        }
    }
}

// A later result must never close the match before this one.
TEST_F(MatchStartTest, AnOpenedMatchWithoutAResultRowForgetsThePreviousResultID) {
    CClubInfo club;
    KZPClubManager::inst().CopyClubInfo(club);
    server.Spoil(eKZPMessage::MatchStart,
                 InProcessServer::Fault::Reply(
                     server::Answer().With(club).With(CMatchResultList{}).ToJson(eKZPMessage::MatchStart)));
    KZPWebServer::inst().m_nMatchResultID = 77;
    Announce(eKZPMatchType::Arcade);
    EXPECT_EQ(KZPWebServer::inst().m_nMatchResultID, -1);
}

TEST_F(MatchStartTest, TheSearchAsksOnceAfterItsFirstSecondAndOnlyForTheWorldRanking) {
    auto& search = KZPCtrlManager::inst().GetCtrl<KZPPopupFindOpponent>(eCtrl::PopupFindOpponent);
    search.StartFindGame(eKZPMatchType::NimbraLeague, 0);
    RunFor(3.5);
    EXPECT_EQ(Text(search.m_lblFindCount), "3");
    MatchPicture(*this, "find-opponent", [this] { RunFor(0.5); });
    EXPECT_EQ(server.CountCalls(eKZPMessage::WorldRankingMatchTeamInfo), 0);
    search.OnSuccessFindOpponent(0);
    RunFor(0.5);
    EXPECT_FALSE(search.IsShown());

    search.StartFindGame(eKZPMatchType::WorldRanking, 0);
    RunFor(0.9);
    EXPECT_EQ(server.CountCalls(eKZPMessage::WorldRankingMatchTeamInfo), 0);
    RunFor(0.2);
    EXPECT_EQ(server.CountCalls(eKZPMessage::WorldRankingMatchTeamInfo), 1);
}

// The search has no close button: only the server's answer, or the loss of the question, ends it.
TEST_F(MatchStartTest, TheBackKeyLeavesTheSearchOpenUntilItsAnswer) {
    auto& search = KZPCtrlManager::inst().GetCtrl<KZPPopupFindOpponent>(eCtrl::PopupFindOpponent);
    InProcessServer::Fault lateRefusal =
        InProcessServer::Fault::Result(eKZPMessage::WorldRankingMatchTeamInfo, 1);
    lateRefusal.delay = 3;
    for (const InProcessServer::Fault& fault : {lateRefusal, InProcessServer::Fault::Cut()}) {
        server.Spoil(eKZPMessage::WorldRankingMatchTeamInfo, fault);
        search.StartFindGame(eKZPMatchType::WorldRanking, 0);
        RunFor(0.5);
        PressKey(Key::Escape);
        RunFor(0.3);
        EXPECT_TRUE(search.IsShown());
        RunFor(5);
        EXPECT_FALSE(search.IsShown());
    }
}

TEST_F(MatchStartTest, TheIndicatorChangesItsViewOnlyWithTheScreen) {
    if (!KZPPanelManager::inst().GetPanel(eKZPPanel::MatchArcade))
        Register(eKZPPanel::MatchArcade, Load(R"(<Panel component="KZPPanel"/>)"));
    KZPCtrlAuto& indicator = KZPCtrlManager::inst().GetCtrl<KZPCtrlAuto>(eCtrl::PopupAuto);
    KZPCtrlAuto::SetAutoEnable(true);
    RunFor(0.5);
    MatchPicture(*this, "auto-compact", [this] { RunFor(0.5); });
    EXPECT_TRUE(IsShown("compact"));
    EXPECT_FALSE(IsShown("full"));

    KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchArcade);
    RunFor(0.5);
    MatchPicture(*this, "auto-full", [&] {
        // The view takes its texts when the screen changes.
        indicator.AutoEnable(true);
        RunFor(0.5);
    });
    EXPECT_TRUE(IsShown("full"));
    EXPECT_EQ(Text(indicator.m_lblCount),
              Format("Auto play on: {0} tickets left", KZPClubManager::inst().GetInvenCount(202)));
    auto& confirm = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart);
    confirm.SetGameStart(0, nullptr, eKZPMatchType::Arcade, 10, 0, "", "icon_match1");
    RunFor(0.5);
    EXPECT_TRUE(IsShown("full"));
    confirm.OnClickOK();
    RunFor(0.5);

    Tap("btnAutoOff");
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());
    EXPECT_FALSE(indicator.IsShown());
}

} // namespace
} // namespace prxm2
