#include <fmt/format.h>

#include "core/KZPFile.h"
#include "core/audio/KZPAudioManager.h"
#include "engine/base/Strings.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Toggle.h"
#include "live/KZPLiveManager.h"
#include "live/match/KZPLiveState.h"
#include "live/teams/KZPLiveTeam.h"
#include "match/result/CurrentMatchFile.h"
#include "match/result/KZPCtrlPopupLiveResult.h"
#include "match/result/KZPCtrlRating.h"
#include "match/result/KZPCtrlReward.h"
#include "match/result/KZPCtrlRewardItem.h"
#include "match/result/KZPCtrlStatistic.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPCtrlStatisticSlider.h"
#include "net/KZPWebServer.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using enum eKZPMessage;

constexpr int kResultID = 77;
constexpr int kStage = 1001;
constexpr int kFirstPlayerID = 5000;

/// A server reply made by the test, for the calls whose handlers the server lacks.
Fault Answer(eKZPMessage message, const server::Answer& answer, double delay = 0) {
    Fault fault = Fault::Reply(answer.ToJson(message));
    fault.delay = delay;
    return fault;
}

/// A result that the server had closed already, so that the club stays as it is.
Fault ClosedResult(double delay = 0) {
    return Answer(MatchResult, server::Answer().WithParam(1), delay);
}

Fault Reward(std::array<int, 9> items, double delay = 0) {
    CMatchReward reward;
    reward.Set(eKZPMSGMatchReward::ID, 1);
    for (int field = 0; field < 9; ++field)
        reward.Set(eKZPMSGMatchReward::ItemID1 + field, items[field]);
    return Answer(MatchReward, server::Answer().With(reward), delay);
}

/// The end of a match, as the result popup finds it: the engine's state, the sides and the live players.
class LiveResultTest : public SignedInTest {
protected:
    static KZPCtrlPopupLiveResult& Popup() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupLiveResult>(eCtrl::PopupLiveResult);
    }

    /// The opponent, the score and the home players who took part, each with a goal for each of the first
    /// `scorers`.
    static void EndMatch(eKZPMatchType type, int home, int away, int played = 0) {
        KZPLiveTeam& teams = KZPLiveTeam::inst();
        teams.m_eMatchType = type;
        CClubInfo& opponent = *teams.GetTeamInfo(eTeam::Away).cClubInfo;
        opponent.Set(eKZPMSGClubInfo::ID, kStage);
        opponent.Set(eKZPMSGClubInfo::Name, "Alpha, Beta");
        KZPWebServer::inst().m_nMatchResultID = kResultID;
        sGameState& state = KZPLiveState::inst().m_State;
        state.iScore = {away, home};
        state.iShootCount = {4, 12};
        state.iPossetion = {51, 49};
        state.iPassRate = {70, 80};
        for (int index = 0; index < KZPLiveManager::kPlayers; ++index) {
            KZPLivePlayer& player = *KZPLiveManager::inst().GetLivePlayer(index);
            player.m_iIndex = index;
            player.m_iTeam = index / 18;
            player.m_iPlayerID = kFirstPlayerID + index;
            player.isPlayed = index < played || index >= 18;
            player.m_iGoals = index < home ? 1 : 0;
            player.m_iAssists = 0;
        }
    }

    std::vector<eKZPMessage> SentCalls() const {
        std::vector<eKZPMessage> calls;
        for (const HttpRequest& request : server.Requests()) {
            const auto id = TryParseInt(request.form->Find("Message").value_or(""));
            const auto message = eKZPMessage{id.value_or(0)};
            if (message == MatchResult || message == MatchReward || message == ArcadeMissionClear)
                calls.push_back(message);
        }
        return calls;
    }

    /// The arguments of the last such call, as the server reads them.
    std::string Arguments(eKZPMessage message) const {
        for (auto request = server.Requests().rbegin(); request != server.Requests().rend(); ++request) {
            if (request->form->Find("Message") == std::to_string(static_cast<int>(message)))
                return KZPGlobal::Decrypt(request->form->Find("Data").value_or(""));
        }
        return "";
    }

    static std::string StoredLine() {
        return KZPFile::Read(KZPDataManager::filename_currentMatch).value_or("");
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    static bool IsOn(std::string_view toggle) { return RequireTarget(toggle).Require<Toggle>().Value(); }
    static std::string TextOf(std::string_view label) { return RequireTarget(label).Require<Label>().Text(); }
};

TEST_F(LiveResultTest, AWonArcadeMatchIsStoredSentRewardedAndClearsItsMissionsInThatOrder) {
    server.Spoil(MatchResult, ClosedResult(1));
    server.Spoil(MatchReward, Reward({0, 0, 0, 301, 2, 0, 0, 0, 0}));
    EndMatch(eKZPMatchType::Arcade, 2, 1, 13);
    const int clubRefreshes = server.CountCalls(MyClubData);
    const int inventoryRefreshes = server.CountCalls(InventoryItemList);
    Popup().SetPopupResult(0);

    // Stored before the server has answered, away side first, with the name cut at its comma.
    const std::vector<std::string> fields = Split(StoredLine(), ',');
    ASSERT_EQ(fields.size(), 39u + 3 * 13);
    EXPECT_EQ(fields[3], "Alpha");
    EXPECT_EQ(fields[8], "13");
    EXPECT_EQ(fields[9], "1");
    EXPECT_EQ(fields[24], "2");
    EXPECT_TRUE(IsOn("btnTab1"));
    EXPECT_TRUE(IsShown("rewards"));
    EXPECT_EQ(KZPAudioManager::inst().m_eCurBGM, eKZPBGM::VICTORY);

    ASSERT_TRUE(RunUntil([&] { return server.CountCalls(ArcadeMissionClear) == 1; }));
    EXPECT_THAT(SentCalls(), ElementsAre(MatchResult, MatchReward, ArcadeMissionClear));
    const std::string result = Arguments(MatchResult);
    EXPECT_THAT(result,
                HasSubstr(R"({"MatchResultID":77,"MatchType":1,"MatchClubID":1001,"HomeScore":2,)"
                          R"("AwayScore":1,"RecordCount":13,"RecordPlayerID0":5000,"RecordGoal0":1,)"));
    EXPECT_THAT(result, HasSubstr(R"("RecordPlayerID12":5012,"RecordGoal12":0,"RecordAssist12":0})"));
    EXPECT_EQ(Arguments(MatchReward), R"({"MatchType":1,"MatchResultID":77,"MatchClubID":1001})");
    // Mission 0 is a plain win; the others ask for more than this match gave.
    EXPECT_THAT(Arguments(ArcadeMissionClear), HasSubstr(R"("ArcadeID":1001,"ArcadeMissionClearIndex0":1,)"));
    EXPECT_EQ(StoredLine(), "");
    EXPECT_FALSE(IsExistMatchFile());
    // The reward went into the club and its inventory, so both are asked for again.
    ASSERT_TRUE(RunUntil([&] { return server.CountCalls(InventoryItemList) == inventoryRefreshes + 1; }));
    EXPECT_EQ(server.CountCalls(MyClubData), clubRefreshes + 1);

    // One reward, shown a second after the count.
    EXPECT_TRUE(IsShown("lblItemCount"));
    EXPECT_FALSE(IsShown("rewardList/2"));
    RunFor(1.1);
    EXPECT_TRUE(IsShown("rewardList/2"));
    EXPECT_FALSE(IsShown("rewardList/1"));
    EXPECT_FALSE(IsShown("rewardList/3"));
    EXPECT_EQ(TextOf("lblItemCount"), "1");
}

TEST_F(LiveResultTest, ADrawIsNoWinAndALostArcadeMatchClearsNoMission) {
    for (const auto& [home, away] : {std::pair{1, 1}, std::pair{0, 2}}) {
        SCOPED_TRACE(home);
        server.Spoil(MatchResult, ClosedResult());
        const int resultsBefore = server.CountCalls(MatchResult);
        EndMatch(eKZPMatchType::Arcade, home, away);
        Popup().SetPopupResult(0);
        EXPECT_TRUE(IsOn("btnTab2"));
        EXPECT_TRUE(IsShown("statistics"));
        EXPECT_FALSE(IsShown("rewards"));
        EXPECT_EQ(KZPAudioManager::inst().m_eCurBGM, eKZPBGM::DEFEAT);
        ASSERT_TRUE(RunUntil([&] { return StoredLine().empty(); }));
        EXPECT_EQ(server.CountCalls(MatchResult), resultsBefore + 1);
        EXPECT_THAT(Arguments(MatchResult), HasSubstr(R"("RecordCount":0})"));
        RunFor(2);
        EXPECT_EQ(server.CountCalls(MatchReward), 0);
        EXPECT_EQ(server.CountCalls(ArcadeMissionClear), 0);
        TapWhenReady("PopupLiveResult/btnContinue");
        EXPECT_FALSE(Popup().IsShown());
    }
}

TEST_F(LiveResultTest, TheFiguresShowHomePossessionOneUpTheRatesInFullAndTwoZerosInTheMiddle) {
    sGameState state;
    state.iPossetion = {51, 49};
    state.iPassAll = {40, 50};
    state.iPassSuccess = {20, 31};
    state.iPassRate = {50, 62};
    state.iShootCount = {3, 9};
    EndMatch(eKZPMatchType::Friendly, 0, 0);
    Popup().SetPopupResult(0);
    KZPCtrlStatistic& figures = *Popup().m_ctrlStatistic;
    figures.SetStatistic(state);
    const auto labels = [&](int bar) {
        const KZPCtrlStatisticSlider& slider = *figures.m_resulBar[bar];
        return slider.m_lblStats[0]->Text() + " | " + slider.m_lblStats[1]->Text();
    };
    EXPECT_EQ(labels(0), "9 | 3");
    EXPECT_EQ(labels(2), "50% | 51%");
    EXPECT_EQ(labels(3), "62% (31/50) | (20/40) 50%");
    EXPECT_FLOAT_EQ(figures.m_resulBar[0]->m_sliderBase->Value(), 0.75f);
    EXPECT_FLOAT_EQ(figures.m_resulBar[9]->m_sliderBase->Value(), 0.5f);
}

TEST_F(LiveResultTest, ARewardNamesItsItemAndSPByItsAmountWithTheBonusInGold) {
    KZPCtrlReward& rewards = *Popup().m_ctrlReward;
    rewards.InitReward();
    auto& item = rewards.m_ctrlViewReward->GetListItem(1)->Require<KZPCtrlRewardItem>();
    item.SetReceiveItem(2, 1500, 300);
    EXPECT_EQ(item.m_lblName->Text(), "1,500 SP");
    EXPECT_EQ(item.m_lblDesc->Text(), "[ffba00]+300 SP[-]");
    item.SetReceiveItem(2, 800, 0);
    EXPECT_EQ(item.m_lblDesc->Text(), "");
    item.SetReceiveItem(301, 2, 0);
    EXPECT_EQ(item.m_lblName->Text(),
              KZPDataManager::GetString("item", KZPDataManager::inst().GetItemDesc(301).keyName));
    EXPECT_EQ(item.m_lblDesc->Text(), "");
}

// "Collecting your rewards" holds only while a win's reward is on its way; a loss, a refused reward (here one
// already received, whose refusal is told) and a reward of nothing say that the match brings none.
TEST_F(LiveResultTest, TheRewardsSayTheyAreComingOnlyWhileAWinsRewardIsDue) {
    struct Case {
        const char* name;
        int home;
        Fault reward;
        bool dueAtFirst;
        const char* told;
    };
    const Case cases[] = {
        {"lost", 0, Reward({0, 0, 0, 0, 0, 0, 0, 0, 0}), false, nullptr},
        {"refused", 2, Fault::Result(MatchReward, 2), true,
         "The reward for this match has already been received."},
        {"nothing", 2, Reward({0, 0, 0, 0, 0, 0, 0, 0, 0}, 1), true, nullptr},
    };
    for (const auto& [name, home, reward, dueAtFirst, told] : cases) {
        SCOPED_TRACE(name);
        server.Spoil(MatchResult, ClosedResult(2));
        if (home > 1)
            server.Spoil(MatchReward, reward);
        EndMatch(eKZPMatchType::Arcade, home, 1);
        Popup().SetPopupResult(0);
        // The loading indicator holds the tabs while the result is on its way.
        Popup().OnClickTab(0);
        RunFor(0.5);
        EXPECT_EQ(IsShown("\"Collecting your rewards…\""), dueAtFirst);
        EXPECT_EQ(IsShown("\"No rewards for this match.\""), !dueAtFirst);
        RunFor(4);
        EXPECT_FALSE(IsShown("\"Collecting your rewards…\""));
        EXPECT_TRUE(IsShown("\"No rewards for this match.\""));
        if (told) {
            EXPECT_TRUE(IsShown(fmt::format("\"{}\"", told)));
        }
        TapWhenReady("PopupLiveResult/btnContinue");
        ASSERT_TRUE(RunUntil([&] { return !Popup().IsShown(); }, 3));
    }
}

// Auto play closes the popup 8 s after it opened, but not while the reward of a win is on its way; a refusal
// or a fault of the server leaves nothing to wait for, and the file stays for the next start.
TEST_F(LiveResultTest, TheAutoExitWaitsForAPendingRewardButNotForAnError) {
    struct Case {
        const char* name;
        Fault reward;
        bool rewarded;
    };
    const Case cases[] = {
        {"slow", Reward({2, 500, 0, 0, 0, 0, 0, 0, 0}, 10), true},
        {"refused", Fault::Result(MatchReward, 2), false},
        {"server fault", Fault::Result(MatchReward, -1), false},
    };
    KZPCtrlAuto::SetAutoEnable(true);
    for (const auto& [name, reward, rewarded] : cases) {
        SCOPED_TRACE(name);
        server.Spoil(MatchResult, ClosedResult());
        server.Spoil(MatchReward, reward);
        const int clearsBefore = server.CountCalls(ArcadeMissionClear);
        EndMatch(eKZPMatchType::Arcade, 3, 0);
        Popup().SetPopupResult(0);
        RunFor(8.5);
        EXPECT_EQ(Popup().IsShown(), rewarded);
        ASSERT_TRUE(RunUntil([&] { return !Popup().IsShown(); }, 5));
        EXPECT_EQ(server.CountCalls(ArcadeMissionClear), clearsBefore + (rewarded ? 1 : 0));
        EXPECT_EQ(IsExistMatchFile(), !rewarded);
        TakeErrors();
    }
    KZPCtrlAuto::SetAutoEnable(false);
}

// A result stored by a run that ended before the server answered is offered once at the next start, sent
// as it was stored, and shows no scorers or ratings, which the file does not keep.
TEST_F(LiveResultTest, AStoredResultIsOfferedAtTheNextStartAndSentOnce) {
    EndMatch(eKZPMatchType::Arcade, 2, 0, 2);
    sMatchRecords records{2, {11, 12}, {1, 1}, {0, 1}};
    WriteCurrentMatchFile(records, KZPLiveState::inst().m_State);
    Start();
    UntilShown("Home");
    server.Spoil(MatchResult, ClosedResult());
    server.Spoil(MatchReward, Reward({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    TapWhenReady("btnOK");
    TapWhenReady("PopupEvent/btnClose");
    UntilShown("PopupLiveResult/btnContinue");
    EXPECT_EQ(TextOf("lblAwayName"), "Alpha");
    EXPECT_EQ(TextOf("lblHomeScore"), "2");
    ASSERT_TRUE(RunUntil([&] { return server.CountCalls(ArcadeMissionClear) == 1; }));
    EXPECT_THAT(Arguments(MatchResult),
                HasSubstr(R"("RecordCount":2,"RecordPlayerID0":11,"RecordGoal0":1,"RecordAssist0":0,)"));
    EXPECT_EQ(Popup().m_ctrlRating->m_ctrlView->GetVisibleChildCount(), 0);
    TapWhenReady("btnTab3");
    EXPECT_TRUE(IsShown("scorers/empty"));
    TapWhenReady("PopupLiveResult/btnContinue");
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(KZPPanelManager::inst().GetCurPanel(), eKZPPanel::Home);
    EXPECT_FALSE(IsExistMatchFile());
}

TEST_F(LiveResultTest, AStoredLineThatDoesNotReadSendsNothingAndIsEmptied) {
    EndMatch(eKZPMatchType::Arcade, 1, 0);
    WriteCurrentMatchFile({}, KZPLiveState::inst().m_State);
    const std::string good = StoredLine();
    const auto with = [&](size_t field, const std::string& text) {
        std::vector<std::string> fields = Split(good, ',');
        fields[field] = text;
        return fmt::format("{}", fmt::join(fields, ","));
    };
    // A field too many or too few, a count that is negative or no number, a text where a number belongs,
    // and a match type that no match has.
    const std::string bad[] = {good + ",5",   good.substr(0, good.rfind(',')),
                               with(8, "-1"), with(8, "1"),
                               with(2, "x"),  with(30, " 4"),
                               with(38, ""),  with(1, "7"),
                               with(1, "-1")};
    const int before = server.CountCalls(MatchResult);
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        KZPFile::Write(KZPDataManager::filename_currentMatch, line);
        ASSERT_TRUE(IsExistMatchFile());
        KZPWebServer::inst().m_nMatchResultID = 5;
        LoadCurrentMatchFile();
        EXPECT_EQ(StoredLine(), "");
        EXPECT_EQ(KZPWebServer::inst().m_nMatchResultID, 5);
        EXPECT_FALSE(Popup().IsShown());
    }
    for (const char* none : {"", "77"}) {
        KZPFile::Write(KZPDataManager::filename_currentMatch, none);
        EXPECT_FALSE(IsExistMatchFile());
        LoadCurrentMatchFile();
        EXPECT_FALSE(Popup().IsShown());
    }
    RunFor(1);
    EXPECT_EQ(server.CountCalls(MatchResult), before);
}

TEST(MatchLine, ReadsBackWhatItWroteWithTextsCutBeforeACommaOrALineBreak) {
    StoredMatch match{.resultID = 9,
                      .matchType = 2,
                      .clubID = 40,
                      .clubName = "North\nEnd",
                      .emblem = {"3", "#FF0000,x", "", "7\r"},
                      .records = {2, {1, 2}, {3, 0}, {0, 1}}};
    match.state.iScore = {1, 4};
    match.state.iIntercepting = {6, 8};
    const std::string line = WriteMatchLine(match);
    EXPECT_EQ(Split(line, ',').size(), 39u + 6);
    const std::optional<StoredMatch> read = ReadMatchLine(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->clubName, "North");
    EXPECT_THAT(read->emblem, ElementsAre("3", "#FF0000", "", "7"));
    EXPECT_EQ(read->state.iScore, match.state.iScore);
    EXPECT_EQ(read->state.iIntercepting, match.state.iIntercepting);
    EXPECT_EQ(read->records.listRecordAssist, match.records.listRecordAssist);
    EXPECT_EQ(read->resultID, 9);
}

} // namespace
} // namespace prxm2
