/*
 * Feeds records and club fields to the home screen, its state bar and its buff overlay, then reads
 * back what their labels and targets show. Nothing is asked of the server for the mode boxes,
 * which get their records directly. The lengths of the waits matter, since each picks the moment
 * of an animation or countdown that is checked.
 */
#include "club/KZPClubManager.h"
#include "engine/draw/Sprites.h"
#include "lobby/bar/KZPCtrlStateBar.h"
#include "lobby/buff/KZPCtrlPopupBuffDisplay.h"
#include "lobby/home/KZPPanelHome.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

class Home : public SignedInTest {
protected:
    static KZPPanelHome& Screen() { return *KZPPanelManager::inst().GetPanel<KZPPanelHome>(eKZPPanel::Home); }
    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }

    // Record must be named at the call, because it cannot be deduced from Record::Field. Fields
    // not listed keep what a new record holds.
    template <typename Record>
    static Record Make(std::initializer_list<std::pair<typename Record::Field, int>> fields) {
        Record record;
        for (const auto& [field, value] : fields)
            record.Set(field, value);
        return record;
    }
};

TEST_F(Home, ModeBoxesTellTheStandingAndSetTheLocks) {
    using League = eKZPMSGHomeNimbraLeagueInfo;
    using Ranking = eKZPMSGHomeWorldRankingInfo;
    KZPPanelHome& home = Screen();

    // A tournament beyond the six that the game knows is ignored.
    CHomeTournamentInfoList tournaments;
    for (const int open : {0, 3, 0, 0, 0, 0, 1})
        tournaments.rows.push_back(std::make_shared<CHomeTournamentInfo>(
            Make<CHomeTournamentInfo>({{eKZPMSGHomeTournamentInfo::Open, open}})));
    home.SetMatchInfo(Make<CHomeWorldRankingInfo>({{Ranking::Join, 1}, {Ranking::Point, 1020}}),
                      Make<CHomeNimbraLeagueInfo>({{League::LeagueID, 1},
                                                   {League::Rank, 10},
                                                   {League::MatchCount, 3},
                                                   {League::Win, 2},
                                                   {League::Draw, 0},
                                                   {League::Lose, 1}}),
                      tournaments);
    // 1020 points read as a rise of 20, which puts the base of the comparison at 1000.
    EXPECT_EQ(Text(home.m_ctrlRanking->m_lblPoint), "1020P (▲20P)");
    EXPECT_EQ(Text(home.m_ctrlNBLeague->m_lblRank), "-");
    // The 5 is the 8 less the MatchCount of 3.
    EXPECT_EQ(Text(home.m_ctrlNBLeague->m_lblMatchCount), "5/8 (W2 D0 L1)");
    EXPECT_FALSE(home.m_ctrlTournament->m_trmContents[0]->IsActive());

    home.m_ctrlRanking->SetData(Make<CHomeWorldRankingInfo>({{Ranking::Off, 1}}));
    home.OnClickMatch(4);
    Frames(2);
    EXPECT_TRUE(home.IsShown());
    EXPECT_EQ(VisibleText(RequireTarget("SystemMsg/lblMessage")),
              KZPDataManager::GetString("serverMsg", 101));
}

TEST_F(Home, TheBarCountsToANewBalanceAndKeepsItsCountdownAcrossRefreshes) {
    using enum eKZPMSGClubInfo;
    auto& bar = KZPCtrlManager::inst().GetCtrl<KZPCtrlStateBar>(eCtrl::StateBar);
    SetClubFields({{GP, 1534}, {MP, 199}, {MPCool, 50}});
    RunFor(0.5);
    // Half a second in, the label must be on its way: neither the old balance nor the new one.
    EXPECT_THAT(Text(bar.m_lblGPoint), testing::AllOf(testing::Ne("300"), testing::Ne("1,534")));
    RunFor(20);
    EXPECT_EQ(Text(bar.m_lblGPoint), "1,534");
    // Forces a refresh. About 20.5 of the 50 seconds have passed, so some 29.5 are left and read
    // 0:29; a countdown restarted by the refresh would be near 0:50.
    bar.m_bUpdateReserve = true;
    Frames();
    EXPECT_EQ(Text(bar.m_lblMPCool), "0:29");
}

TEST_F(Home, TheBuffOverlayGoesWithItsLastTooltip) {
    auto& overlay = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay);
    overlay.SetPopupNewPlayer();
    EXPECT_TRUE(Sprites::Has(RequireTarget("10000").Require<KZPCtrlBuffDesc>().m_sprIcon->GetSprite()));
    overlay.SetPopupAssosiationBuff(10003, 4, 2);
    // The first tooltip ends sooner: at 3 seconds it is gone while the second still reads, and by
    // 4.5 seconds the overlay has closed.
    RunFor(3);
    EXPECT_THAT(FindTargets("10000"), testing::IsEmpty());
    EXPECT_NO_THROW(RequireTarget("\"Ticket income +4000 SP\""));
    RunFor(1.5);
    EXPECT_FALSE(overlay.IsShown());
}

} // namespace
} // namespace prxm2
