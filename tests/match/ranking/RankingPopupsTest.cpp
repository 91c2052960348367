/*
 * Drives the reward table, the season-end popup and the player-record popup through the control
 * manager, and the home screen's alarm that opens the season-end one. Season and Records build
 * what a server would send, AnswerRecords plants a list as the reply to one message, and Arguments
 * reads back what the client asked. A reply has to be planted before the step that sends the
 * request, and frames have to run before labels are read. The popups are fetched by id, so a test
 * that opens the same one again works on the same control.
 */
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "lobby/home/KZPPanelHome.h"
#include "match/modes/KZPCtrlItemLeagueReward.h"
#include "match/ranking/KZPCtrlPopupPlayerRank.h"
#include "match/ranking/KZPCtrlPopupRankingReward.h"
#include "match/ranking/KZPCtrlPopupWorldRankingResult.h"
#include "standins/server/Answer.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "tests/support/Targets.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;

class RankingPopups : public SignedInTest {
protected:
    // Leaves only the words to compare. Where the colour belongs to the check, a test reads Text()
    // from the label itself.
    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }

    template <typename T>
    static T& Control(eCtrl id) {
        return KZPCtrlManager::inst().GetCtrl<T>(id);
    }

    // All but the rank is fixed, so the labels can be held against 2026, 12 and 1630. Rank 0 gives
    // a season that ended without a rank.
    static CWorldRankingNewSeason Season(int rank) {
        using enum eKZPMSGWorldRankingNewSeason;
        CWorldRankingNewSeason season;
        season.Set(SeasonYear, 2026);
        season.Set(SeasonRound, 12);
        season.Set(SeasonPoint, 1630);
        season.Set(SeasonRank, rank);
        return season;
    }

    // Row number index gets the id 900 + index, and its counters hold 10, 20, ... 60, each plus
    // index. Player 901 thus has 11, 21, 31, 41, 51, 61: the tens of a shown count tell which
    // counter was read, the units which row.
    static CPlayerRecordList Records(int count) {
        using enum eKZPMSGPlayerRecord;
        CPlayerRecordList list;
        // Borrows the licence of the club's first player. The list is dereferenced unchecked, so
        // the club has to have a player by now.
        const auto& card = *KZPClubManager::inst().m_cMyPlayerList->First();
        for (int index = 0; index < count; ++index) {
            auto& record = *list.rows.emplace_back(std::make_shared<CPlayerRecord>());
            record.Set(ID, 900 + index);
            record.Set(ClubID, 5);
            // A backslash and an n as two characters, not a line break. The row is expected to
            // drop both and show NorthEnd.
            record.Set(ClubName, "North\\nEnd");
            record.Set(License, card.Text(eKZPMSGPlayer::License));
            record.Set(Grade, 1);
            record.Set(Name, "");
            record.Set(Formation, 0);
            record.Set(Potential, 0);
            // The six counters are reached by their offset from WorldRankingSeasonMatch, so they
            // have to stay adjacent and in this order in the enum.
            for (int counter = 0; counter < 6; ++counter)
                record.Set(WorldRankingSeasonMatch + counter, 10 * (counter + 1) + index);
        }
        return list;
    }

    void AnswerRecords(eKZPMessage message, const CPlayerRecordList& list) {
        server.Spoil(message, Fault::Reply(server::Answer().With(list).ToJson(message)));
    }

    /// The arguments of the last such call, as the server reads them.
    std::string Arguments(eKZPMessage message) const {
        // Searches from the newest request backwards, so that after several calls of one message
        // the latest is read. The form carries the message as a decimal number and its arguments
        // encrypted.
        for (auto request = server.Requests().rbegin(); request != server.Requests().rend(); ++request) {
            if (request->form->Find("Message") == std::to_string(static_cast<int>(message)))
                return KZPGlobal::Decrypt(request->form->Find("Data").value_or(""));
        }
        // With no such call the result is empty, and a HasSubstr check on it fails with a readable
        // message.
        return "";
    }
};

TEST_F(RankingPopups, TheRewardTableListsEveryTierBestFirst) {
    auto& popup = Control<KZPCtrlPopupRankingReward>(eCtrl::PopupLeagueReward);
    popup.SetPopup(0);
    Frames(3);
    const auto& table = KZPDataManager::inst().m_listWorldRanking;
    // Stops the test on a mismatch, because the next line takes a row by its position.
    ASSERT_EQ(popup.m_ctrlView->GetVisibleChildCount(), static_cast<int>(table.size()));
    const auto& first = popup.m_ctrlView->GetListItem(0)->Require<KZPCtrlItemLeagueReward>();
    EXPECT_EQ(Text(first.m_lblRank), table[0].szTitle);
    // Compared with its markup, since RewardText puts a colour tag around a currency.
    EXPECT_EQ(first.m_lblReward1->Text(),
              KZPCtrlItemLeagueReward::RewardText(table[0].szKeyReward1, table[0].szKeyReward1Count));
    Tap("PopupLeagueReward/btnClose");
    Frames(2);
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(RankingPopups, TheSeasonEndShowsTheSeasonTheRankAndItsReward) {
    auto& popup = Control<KZPCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult);
    const sDataWorldRanking& best = KZPDataManager::inst().m_listWorldRanking.front();
    popup.SetPopup(Season(1), 0);
    Frames(2);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(Text(popup.m_lblSeason), Format("2026 {0} 12 {1}", KZPDataManager::GetString("label", "year"),
                                              KZPDataManager::GetString("label", "season")));
    EXPECT_EQ(Text(popup.m_lblPoint), "1630P");
    EXPECT_EQ(Text(popup.m_lblResult), Format(KZPDataManager::GetString("tour", "finishrank"), 1));
    // This check and the next rest on the data of the best tier: its first reward reads as an
    // item, name before count, and its second as a currency, count before name.
    EXPECT_EQ(
        Text(popup.m_lblContent1),
        Format("{0} x{1}", KZPDataManager::GetString("item", best.szKeyReward1), best.szKeyReward1Count));
    EXPECT_EQ(Text(popup.m_lblContent2), Format("{0} {1}", best.szKeyReward2Count,
                                                KZPDataManager::GetString("item", best.szKeyReward2)));
    Tap("PopupLeagueResult/btnOK");
    Frames(2);
    EXPECT_FALSE(popup.IsShown());

    // A rank below 1 earns nothing.
    popup.SetPopup(Season(0), 0);
    Frames(2);
    EXPECT_EQ(Text(popup.m_lblContent1), "");
    EXPECT_EQ(Text(popup.m_lblContent2), "");

    // Right to left, the labels lead, as in the ranking screen's title.
    KZPDataManager::SetCurrentLang(eDataString::LAS);
    popup.SetPopup(Season(1), 0);
    Frames(2);
    EXPECT_EQ(Text(popup.m_lblSeason), Format("{0} 2026 {1} 12", KZPDataManager::GetString("label", "year"),
                                              KZPDataManager::GetString("label", "season")));
    // The language is static state that outlives the popup, so it is put back for the tests that
    // follow. The checks above are EXPECTs, which let the test reach this line even when they
    // fail.
    KZPDataManager::SetCurrentLang(eDataString::ENG);
}

TEST_F(RankingPopups, HomeShowsASeasonThatHasEndedOnce) {
    auto& home = *KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home);
    auto& popup = Control<KZPCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult);
    // Puts the ended season straight into the panel, so no request is needed for UpdateAlarm to
    // find it.
    home.cWorldRankingNewSeason = std::make_shared<CWorldRankingNewSeason>(Season(12));
    home.iWorldRankingNewSeasonType = 0;
    home.UpdateAlarm();
    UntilShown("PopupLeagueResult");
    EXPECT_EQ(Text(popup.m_lblResult), Format(KZPDataManager::GetString("tour", "finishrank"), 12));
    // Showing the season uses it up: both the pointer and the alarm flag are cleared, which is why
    // the second UpdateAlarm below opens nothing.
    EXPECT_EQ(home.cWorldRankingNewSeason, nullptr);
    EXPECT_FALSE(KZPClubManager::inst().m_cMyAlram->Flag(eKZPMSGClubAlarm::WorldRankingNewSeason));
    Tap("PopupLeagueResult/btnOK");
    Frames(2);
    home.UpdateAlarm();
    Frames(5);
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(RankingPopups, ThePlayerRecordsAskPerTabAndShowTheModesCount) {
    auto& popup = Control<KZPCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank);
    AnswerRecords(eKZPMessage::WorldRankingPlayerRecordList, Records(3));
    popup.SetPopup(KZPCtrlPopupPlayerRank::kWorldRanking);
    EXPECT_FALSE(popup.IsShown()) << "hidden until the list comes";
    UntilQuiet();
    EXPECT_TRUE(popup.IsShown());
    // RecordType follows the tab, counted from 0: goals ask with 0, and assists, on btnTab2, with
    // 1.
    EXPECT_THAT(Arguments(eKZPMessage::WorldRankingPlayerRecordList), testing::HasSubstr("\"RecordType\":0"));
    EXPECT_EQ(Text(popup.m_lblTitle), KZPDataManager::GetString("label", "playerRankWorldranking"));
    EXPECT_FALSE(popup.m_trmNotRecord->IsActive());
    ASSERT_EQ(popup.m_ctrlView->GetVisibleChildCount(), 3);
    // Rows are found by the player's id as text, not by position.
    const auto row = [&popup](int id) -> const KZPCtrlItemPlayerRank& {
        return popup.m_ctrlView->GetListItem(std::to_string(id))->Require<KZPCtrlItemPlayerRank>();
    };
    // The counters run world-ranking matches, goals, assists, then the league's: 10, 20, 30, 40, 50, 60.
    EXPECT_EQ(Text(row(901).m_lblRank), "2");
    // 21 is 20 + 1: the second counter, world-ranking goals, of the row with index 1.
    EXPECT_EQ(Text(row(901).m_lblPoint), "21 " + KZPDataManager::GetString("label", "goals"));
    EXPECT_EQ(Text(row(901).m_lblClubName), "NorthEnd");

    // Planted before the tap, because the tap itself sends the request.
    AnswerRecords(eKZPMessage::WorldRankingPlayerRecordList, Records(1));
    Tap("PopupPlayerRank/btnTab2");
    UntilQuiet();
    EXPECT_THAT(Arguments(eKZPMessage::WorldRankingPlayerRecordList), testing::HasSubstr("\"RecordType\":1"));
    EXPECT_EQ(Text(row(900).m_lblPoint), "30 " + KZPDataManager::GetString("label", "assist"));
    Tap("PopupPlayerRank/btnClose");
    Frames(2);
    EXPECT_FALSE(popup.IsShown());

    // The league's records, and none at all.
    AnswerRecords(eKZPMessage::NimbraLeaguePlayerRecordList, {});
    popup.SetPopup(KZPCtrlPopupPlayerRank::kLeague);
    UntilQuiet();
    EXPECT_EQ(Text(popup.m_lblTitle), KZPDataManager::GetString("label", "playerRankNimbralegaue"));
    EXPECT_EQ(popup.m_ctrlView->GetVisibleChildCount(), 0);
    EXPECT_TRUE(popup.m_trmNotRecord->IsActive());
    AnswerRecords(eKZPMessage::NimbraLeaguePlayerRecordList, Records(1));
    // The click asks again, so the new list of one takes the place of the empty one and the
    // no-record sign goes away.
    popup.OnClickTab(0);
    UntilQuiet();
    // 50 is the fifth counter of row 0, the league's goals. The world-ranking mode would have
    // shown 20.
    EXPECT_EQ(Text(row(900).m_lblPoint), "50 " + KZPDataManager::GetString("label", "goals"));
    EXPECT_FALSE(popup.m_trmNotRecord->IsActive());
}

TEST_F(RankingPopups, Pictures) {
    // Each picture has a lambda that stages its popup. It runs once here and is also handed to
    // MatchPicture, so it has to work from any state it left behind itself.
    const auto reward = [this] {
        Control<KZPCtrlPopupRankingReward>(eCtrl::PopupLeagueReward).SetPopup(0);
        RunFor(1);
    };
    reward();
    MatchPicture(*this, "world-ranking-rewards", reward);
    // Closes the popup so that it does not lie over the next picture.
    Control<KZPCtrlPopupRankingReward>(eCtrl::PopupLeagueReward).OnClickExit();

    const auto season = [this] {
        Control<KZPCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult).SetPopup(Season(3), 0);
        RunFor(1);
    };
    season();
    MatchPicture(*this, "world-ranking-season-end", season);
    Control<KZPCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult).OnClickExit();

    const auto records = [this] {
        // Planted inside the lambda, so that each staging has its reply ready before SetPopup asks
        // for the list.
        AnswerRecords(eKZPMessage::WorldRankingPlayerRecordList, Records(6));
        Control<KZPCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank)
            .SetPopup(KZPCtrlPopupPlayerRank::kWorldRanking);
        UntilQuiet();
        RunFor(1);
    };
    records();
    MatchPicture(*this, "world-ranking-players", records);
}

} // namespace
} // namespace prxm2
