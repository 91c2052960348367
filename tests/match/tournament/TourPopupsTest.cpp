/*
 * Opens the two tournament popups, the bracket and the reward table, and reads back what their
 * cells and rows show. The bracket is filled from a scripted server reply, which has to be in
 * place before the popup opens and asks for it, while the reward table is held against the
 * client's own tournament data. Both tests end in a picture comparison, whose callback closes the
 * popup and opens it again.
 */
#include <array>

#include "core/KZPDataManager.h"
#include "match/tournament/KZPCtrlItemTourReward.h"
#include "match/tournament/KZPCtrlItemTourVS.h"
#include "match/tournament/KZPCtrlPopupTourReward.h"
#include "match/tournament/KZPCtrlPopupTourVS.h"
#include "standins/server/Answer.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;
using enum eKZPMessage;

// The ID picks a name by remainder and is also appended, so clubs sharing a name still differ: 4
// gives "Northgate 4" and 114 gives "Northgate 114".
std::string Name(int club) {
    static const std::array names{"Harbour City", "Port Alder",  "Kelso Rovers", "Vale United", "Northgate",
                                  "Riverside",    "Marlow Town", "Eastfield",    "Brookhaven",  "Cresta FC"};
    return Format("{0} {1}", names[club % names.size()], club);
}

/// A match of the bracket, or with `away` 0 its winner; a match still to be played has the ID 0.
std::shared_ptr<CTournamentMatchResult> Match(int home, int away, int homeScore = 2, int awayScore = 1,
                                              int id = 1) {
    using enum eKZPMSGTournamentMatchResult;
    auto row = std::make_shared<CTournamentMatchResult>();
    row->Set(ID, id);
    row->Set(HomeClubID, home);
    row->Set(HomeClubName, Name(home));
    row->Set(HomeClubNation, "KR");
    row->Set(HomeClubEmblem, "2");
    row->Set(AwayClubID, away);
    row->Set(AwayClubName, away ? Name(away) : "");
    row->Set(AwayClubNation, "BR");
    row->Set(AwayClubEmblem, "5");
    row->Set(HomeScore, homeScore);
    row->Set(AwayScore, awayScore);
    return row;
}

class TourPopups : public SignedInTest {
protected:
    static KZPCtrlPopupTourVS& Bracket() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupTourVS>(eCtrl::PopupTourVS);
    }

    static KZPCtrlPopupTourReward& Rewards() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupTourReward>(eCtrl::PopupTourReward);
    }

    // Spoil has to come first, since SetPopupTourVS sends the request that this reply answers;
    // UntilQuiet then lets the reply arrive before a test reads the cells.
    void OpenBracket(int tournament, const CTournamentMatchResultList& list) {
        server.Spoil(TournamentMatchResultList,
                     Fault::Reply(server::Answer().With(list).ToJson(TournamentMatchResultList)));
        Bracket().SetPopupTourVS(tournament);
        UntilQuiet();
    }

    static bool HomeShown(int cell) {
        return Bracket().m_ctrlVSList[cell]->m_lblName[0]->GetObject().IsActive();
    }
    static bool AwayShown(int cell) {
        return Bracket().m_ctrlVSList[cell]->m_lblName[1]->GetObject().IsActive();
    }
};

TEST_F(TourPopups, ABracketFillsItsCellsInTheServersOrder) {
    CTournamentMatchResultList four;
    // Four matches for four cases: a home win, an away win at 0 : 3, a draw, and a match with ID 0
    // that is still to be played.
    four.rows = {Match(1, 2), Match(3, 4, 0, 3), Match(5, 6, 1, 1), Match(7, 8, 0, 0, 0)};
    OpenBracket(1, four);
    EXPECT_TRUE(Bracket().IsShown());
    EXPECT_EQ(server.CountCalls(TournamentMatchResultList), 1);
    EXPECT_EQ(StripMarkup(Bracket().m_lblTitle->Text()), KZPDataManager::GetString("label", "round16") +
                                                             " - " +
                                                             KZPDataManager::GetString("tourName", 1));
    EXPECT_EQ(Bracket().m_sprTourIcon->GetSprite(), "tournament2");
    // Four rows fill cells 0 to 3, and the other twelve hide both names.
    for (int cell = 0; cell < 16; ++cell) {
        EXPECT_EQ(HomeShown(cell), cell < 4) << cell;
        EXPECT_EQ(AwayShown(cell), cell < 4) << cell;
    }
    const KZPCtrlItemTourVS& second = *Bracket().m_ctrlVSList[1];
    EXPECT_EQ(second.m_lblName[1]->Text(), Name(4));
    EXPECT_EQ(second.m_lblScore[1]->Text(), "3");
    // The side that went through is marked; a draw marks neither.
    EXPECT_TRUE(second.m_trmWin[1]->IsActive());
    EXPECT_FALSE(second.m_trmWin[0]->IsActive());
    EXPECT_FALSE(Bracket().m_ctrlVSList[2]->m_trmWin[0]->IsActive() ||
                 Bracket().m_ctrlVSList[2]->m_trmWin[1]->IsActive());
    // A match of the round to come shows its clubs, but no score of 0 : 0 that was never played.
    const KZPCtrlItemTourVS& toCome = *Bracket().m_ctrlVSList[3];
    EXPECT_EQ(toCome.m_lblName[1]->Text(), Name(8));
    EXPECT_EQ(toCome.m_lblScore[0]->Text(), "-");
    EXPECT_EQ(toCome.m_lblScore[1]->Text(), "-");

    // A whole bracket ends with its winner, whose cell shows its club even after a bracket without one.
    CTournamentMatchResultList whole;
    // Fifteen matches make a bracket of sixteen clubs (8 + 4 + 2 + 1), and the winner's row takes
    // cell 15. The scores repeat by remainder: match 0 ends 1 : 0, match 3 ends 1 : 1, and match
    // 14, the final, ends 3 : 0 for club 114.
    for (int match = 0; match < 15; ++match)
        whole.rows.push_back(Match(100 + match, 200 + match, 1 + match % 3, match % 2));
    whole.rows.push_back(Match(114, 0));
    // Closing first makes the next call a real reopening, after a bracket that left cells 4 to 15
    // hidden.
    Bracket().OnClickExit();
    OpenBracket(4, whole);
    EXPECT_TRUE(HomeShown(15));
    EXPECT_EQ(Bracket().m_ctrlVSList[15]->m_lblName[0]->Text(), Name(114));
    EXPECT_TRUE(HomeShown(14) && AwayShown(14));
    MatchPicture(*this, "tour_bracket", [&] {
        Bracket().OnClickExit();
        OpenBracket(4, whole);
    });
}

TEST_F(TourPopups, TheRewardTableHasATabForEachKind) {
    Rewards().SetPopupTourReward();
    RunFor(0.5);
    // Collects the active rows in list order, since the grid can also hold hidden ones. It has to
    // be called afresh after a tab is tapped, as the rows shown change with the tab.
    const auto rows = [] {
        std::vector<const KZPCtrlItemTourReward*> shown;
        for (const auto& row : Rewards().m_ctrlView->GetGridRoot().ChildList()) {
            if (row->IsActive())
                shown.push_back(&row->Require<KZPCtrlItemTourReward>());
        }
        return shown;
    };
    const std::vector<sDataTournament>& table = KZPDataManager::inst().m_listTour;
    for (int kind = 0; kind < 3; ++kind) {
        Tap(Format("btnTab{0}", kind + 1));
        RunFor(0.3);
        const auto shown = rows();
        // A mismatch in the count ends the test here, before shown[0] is read.
        ASSERT_EQ(shown.size(), std::ranges::count(table, kind, &sDataTournament::iType)) << kind;
        // The first entry of this kind in the table is expected as the top row, so the rows must
        // keep the table's order.
        const sDataTournament& first = *std::ranges::find(table, kind, &sDataTournament::iType);
        EXPECT_EQ(StripMarkup(shown[0]->m_lblGrade->Text()),
                  KZPDataManager::GetString("tourRank", first.iRank));
        EXPECT_EQ(StripMarkup(shown[0]->m_lblReward1->Text()), Format("{0:n0} SP", first.iRewardSP));
    }
    // A rank without tickets shows no second reward.
    EXPECT_EQ(rows().back()->m_lblReward2->Text(), "");
    // The loop leaves the third tab open, so both reads here are of kind 2, whose top row gives
    // two tickets.
    EXPECT_THAT(StripMarkup(rows().front()->m_lblReward2->Text()), testing::EndsWith(" x2"));
    MatchPicture(*this, "tour_reward", [&] {
        Rewards().OnClickExit();
        Rewards().SetPopupTourReward();
        RunFor(0.5);
    });
}

} // namespace
} // namespace prxm2
