/*
 * Feeds hand-built records to the infinity match screen and its popups, then reads their labels,
 * marks and lists. The fixture's builders make the club, area and ranking records, and Open brings
 * up the panel before OnSetAreaInfo or OnSetRankerList hands it one. Popups are reached by taps or
 * by a direct SetPopup. Frames usually run between a record or a tap and its checks, and the
 * longer RunFor waits let one toast pass before the next is read. The joined and the selected area
 * are static members of the panel, so they do not belong to one screen object.
 */
#include "core/KZPDataManager.h"
#include "core/tables/BalanceTables.h"
#include "engine/base/Format.h"
#include "engine/widgets/Toggle.h"
#include "match/infinity/InfinityTexts.h"
#include "match/infinity/KZPCtrlPopupCheckMacro.h"
#include "match/infinity/KZPCtrlPopupInfinityRank.h"
#include "match/infinity/KZPCtrlPopupInfinityResult.h"
#include "match/infinity/KZPCtrlPopupInfinityReward.h"
#include "match/infinity/KZPPanelMatchInfinity.h"
#include "match/start/KZPPopupFindOpponent.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "tests/support/Records.h"
#include "tests/support/Targets.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

// No server call feeds the infinity mode, so these tests hand its screens the records that one would.

namespace prxm2 {
namespace {

// One row of the area list. An empty bestClub with best 0 means that nobody holds the area, which
// its cell shows as "-" instead of "Kings (9)".
struct sArea {
    int id;
    int joined;
    std::string bestClub;
    int best;
};

// One row of a ranking. The range decides where the ranking lands: 0 goes to the rank popup, while
// 20 and 23 fill the list on the screen itself.
struct sRanker {
    int range;
    int club;
    int rank;
    int count;
};

// Holds the record builders and the readers of widgets. The builders fill only the fields that a
// test varies or that a row needs, and the readers strip markup so that plain words can be
// compared.
class Infinity : public SignedInTest {
protected:
    static KZPPanelMatchInfinity& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelMatchInfinity>(eKZPPanel::MatchInfinity);
    }
    // Returns the popup whether or not it is showing, so a test can take the reference first and
    // watch it open later.
    template <typename T>
    static T& Popup(eCtrl id) {
        return KZPCtrlManager::inst().GetCtrl<T>(id);
    }
    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }
    static std::string Word(std::string_view key) { return KZPDataManager::GetString("label", key); }
    static std::string CellText(const Object& cell, std::string_view part) {
        return VisibleText(*cell.FindDescendant(part));
    }
    static std::string Toast() { return VisibleText(RequireTarget("SystemMsg/lblMessage")); }

    // The season is fixed at 3 and 2, and the defaults describe a club with no wins in an open
    // season. A nonzero off closes the season, and area 0 means that the club has joined none.
    static CInfinityInfo Info(int area, int streak = 0, int best = 0, int wins = 0, int off = 0) {
        using enum eKZPMSGInfinityInfo;
        // Only the first entry below names std::pair: the element type of the list is deduced from
        // it, and the other braces convert to that type. Taking the name off the first entry would
        // stop the loop from compiling.
        CInfinityInfo info;
        for (const auto& [field, value] : {std::pair{Year, 3},
                                           {Round, 2},
                                           {Off, off},
                                           {AreaID, area},
                                           {Win, wins},
                                           {CurCount, streak},
                                           {MaxCount, best}})
            info.Set(field, value);
        return info;
    }

    // An empty list is a valid argument, used where only the club's own record matters.
    static CInfinityAreaInfoList Areas(std::initializer_list<sArea> areas) {
        using enum eKZPMSGInfinityAreaInfo;
        CInfinityAreaInfoList list;
        for (const sArea& area : areas)
            AddRow(list, {{AreaID, area.id},
                          {AreaJoinCount, area.joined},
                          {MaxCountClubName, area.bestClub},
                          {MaxCount, area.best}});
        return list;
    }

    // AreaID stays 23 whatever the range is, so a test that depends on the range must set it in
    // sRanker. The club id also makes the name, as in "Club 7", and later names the row.
    static CInfinityRankerList Rankers(std::initializer_list<sRanker> rankers) {
        using enum eKZPMSGInfinityRanker;
        CInfinityRankerList list;
        for (const sRanker& ranker : rankers) {
            // The reference is to the record that the shared pointer owns, not to the slot in the
            // vector, so it stays good when the vector grows.
            auto& row = *list.rows.emplace_back(std::make_shared<CInfinityRanker>());
            row.Set(RangeID, ranker.range);
            row.Set(AreaID, 23);
            row.Set(ClubID, ranker.club);
            row.Set(ClubName, "Club " + std::to_string(ranker.club));
            row.Set(ClubNation, "KR");
            row.Set(ClubLevel, 10);
            row.Set(Rank, ranker.rank);
            row.Set(Count, ranker.count);
            row.Set(Emblem, "1"); // the emblem of a ranker is one field, shorter than an emblem code
        }
        return list;
    }

    // Makes the panel current, waits until it is shown and gives it two more frames, so that its
    // cells and labels exist before a record reaches them.
    KZPPanelMatchInfinity& Open() {
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchInfinity);
        UntilShown("MatchInfinity");
        Frames(2);
        return Screen();
    }

    // Gives the names of the active rows in child order. Inactive children are left out, so a list
    // whose rows are all hidden reads as empty. Ranking rows are named by club id and reward rows
    // by index.
    static std::vector<std::string> RowNames(const KZPCtrlList& list) {
        std::vector<std::string> names;
        for (const Object* row : list.GetGridRoot().Children()) {
            if (row->IsActive())
                names.push_back(row->Name());
        }
        return names;
    }
};

// The tens digit of an area id is its group and the units digit its place, both counted from 1.
// The array counts from 0, so area 23 is found at [1][2].
TEST_F(Infinity, AJoinedAreaIsMarkedOnTheMapAndSetsTheLevelOfItsOpponents) {
    KZPPanelMatchInfinity& screen = Open();
    // The club is in area 23 with a streak of 4, a best of 7 and 12 wins. Area 11 has neither
    // members nor holder, and area 42 has members but no holder.
    screen.OnSetAreaInfo(Info(23, 4, 7, 12), Areas({{23, 5, "Kings", 9}, {11, 0, "", 0}, {42, 2, "", 0}}));
    Frames(2);

    // Area 23 is the third place of the second group.
    Object* cell = screen.m_arrayArea[1][2];
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Name(), "SelectArea23");
    EXPECT_EQ(screen.AreaCell(23), cell);
    // Area ids and nation keys are numbered apart: area 23 takes its name from nation 15, and area
    // 34 from nation 23.
    EXPECT_EQ(CellText(*cell, "lblAreaName"), KZPDataManager::GetString("nation", 15));
    EXPECT_EQ(CellText(*cell, "lblCount"), "5");
    EXPECT_EQ(CellText(*cell, "lblOwner"), "Kings (9)");
    EXPECT_EQ(CellText(*screen.AreaCell(11), "lblCount"), "0");
    EXPECT_EQ(CellText(*screen.AreaCell(11), "lblOwner"), "-");
    EXPECT_EQ(CellText(*screen.AreaCell(42), "lblCount"), "2");
    // Walks the whole map, so a second marked cell fails here as surely as a missing mark on area
    // 23.
    for (const auto& group : screen.m_arrayArea) {
        for (const Object* each : group)
            EXPECT_EQ(each->FindDescendant("sprMyZone")->IsActive(), each == cell) << each->Name();
    }

    EXPECT_EQ(KZPPanelMatchInfinity::m_iJoinArea, 23);
    // Joining swaps the controls: the join button goes away, the club's own record appears and the
    // start can be tapped.
    EXPECT_FALSE(screen.m_btnJoin->GetObject().IsActive());
    EXPECT_TRUE(screen.m_objMyInfo->IsActive());
    EXPECT_TRUE(IsTappable("MatchInfinity/btnStart"));
    EXPECT_EQ(Text(screen.m_lblRankType), KZPDataManager::GetString("nation", 15));
    EXPECT_EQ(Text(screen.m_lblDesc1), Format(Word("infinityDecs1"), 4, 4));
    // The opponents' level is the base of the group plus the streak. Group 2 has base 30, so a
    // streak of 4 gives 34.
    EXPECT_EQ(Text(screen.m_lblDesc2), Format(Word("infinityDecs2"), 30, 4, 34));
    EXPECT_EQ(Text(screen.m_lblWins), "12" + Word("winShot"));
    EXPECT_EQ(Text(screen.m_lblWinStreak), Format("4{0}/7{0}", Word("winShot")));
    // For a club in area 23 the title ends with text 20 of "group", while the reward table names
    // the same club's group with text 2.
    EXPECT_THAT(Text(screen.m_lblTitle), testing::EndsWith(KZPDataManager::GetString("group", 20)));
    EXPECT_EQ(KZPPanelMatchInfinity::GetGroupAILevel(2), 30);

    // Every text reads whole, in English and in Arabic.
    const auto fill = [&] {
        Open().OnSetAreaInfo(Info(23, 4, 7, 12), Areas({{23, 5, "Kings", 9}, {11, 3, "Harbour City", 2}}));
        Screen().OnSetRankerList(Rankers({{23, 7, 1, 9}, {23, 8, 2, 6}, {23, 9, 3, 4}}));
        RunFor(6); // past the toasts
    };
    // The fill runs once here for the label check and is then handed on for the picture. It calls
    // Open and Screen again instead of using the reference above, so it does not rely on the panel
    // still being current.
    fill();
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    MatchPicture(*this, "infinity", fill);
}

// A notice needs a streak that differs from the last one and is not 0. After the baseline of 3,
// the step to 4 gives a notice, a second 4 does not, and the fall to 0 is silent but counts as the
// new baseline, so 1 gives a notice again.
TEST_F(Infinity, TheStreakNoticeShowsOnceForEachNewStreak) {
    KZPPanelMatchInfinity& screen = Open();
    struct sStep {
        int streak;
        bool notice;
    };
    // The first record only says where the streak stands.
    for (const sStep& step :
         {sStep{3, false}, sStep{4, true}, sStep{4, false}, sStep{0, false}, sStep{1, true}}) {
        SCOPED_TRACE(step.streak);
        // The notice is switched during this call, so the check below needs no frames. The area
        // list is empty because only the streak matters.
        screen.OnSetAreaInfo(Info(12, step.streak), Areas({}));
        EXPECT_EQ(screen.m_trmWinningAlram->IsActive(), step.notice);
        if (step.notice) {
            EXPECT_EQ(VisibleText(*screen.m_trmWinningAlram->FindDescendant("lblText")),
                      StripMarkup(Format(Word("infinityAlram"), step.streak)));
            // The notice has to be closed by hand before the next record, or it would still be
            // active when the repeated 4 expects none.
            TapWhenReady("winningAlarm/btnNoticeClose");
            EXPECT_FALSE(screen.m_trmWinningAlram->IsActive());
        }
    }
}

// Without an area both buttons are dead until a cell is chosen. Choosing enables the join button
// alone, since a start needs a joined area and not just a selected one.
TEST_F(Infinity, AClubWithoutAnAreaCanChooseOneButNotStart) {
    KZPPanelMatchInfinity& screen = Open();
    screen.OnSetAreaInfo(Info(0), Areas({{23, 5, "Kings", 9}}));
    Frames(2);
    EXPECT_EQ(Toast(), StripMarkup(KZPDataManager::GetClientMessage(150)));
    // Zero is the value for no joined area.
    EXPECT_EQ(KZPPanelMatchInfinity::m_iJoinArea, 0);
    EXPECT_FALSE(screen.m_objMyInfo->IsActive());
    EXPECT_FALSE(IsTappable("MatchInfinity/btnJoin"));
    EXPECT_FALSE(IsTappable("MatchInfinity/btnStart"));
    // No area is anyone's.
    for (const auto& group : screen.m_arrayArea) {
        for (const Object* each : group)
            EXPECT_FALSE(each->FindDescendant("sprMyZone")->IsActive());
    }

    Tap("SelectArea34");
    Frames();
    EXPECT_EQ(KZPPanelMatchInfinity::m_iSelectedArea, 34);
    EXPECT_EQ(Text(screen.m_lblRankType), KZPDataManager::GetString("nation", 23));
    EXPECT_TRUE(IsTappable("MatchInfinity/btnJoin"));
    // A group button turns the ranking from one area to a whole group, so the heading changes from
    // the name of the nation to that of the group.
    Tap("btnGroup3");
    Frames();
    EXPECT_EQ(screen.rankerListType, 1);
    EXPECT_EQ(Text(screen.m_lblRankType), KZPDataManager::GetString("group", 3));

    // The start routine ends at once without an area.
    screen.OnClickStart();
    // The routine was called directly because its button cannot be tapped in this state. The
    // frames give a popup the time to appear if one had been asked for.
    Frames(2);
    EXPECT_FALSE(KZPCtrlManager::inst().IsActive(eCtrl::PopupGameStart));
}

// Covers both orders: a season already closed when the first record arrives, and one that closes
// after an open record has set the area.
TEST_F(Infinity, AClosedSeasonSaysSoAndStartsNothing) {
    KZPPanelMatchInfinity& screen = Open();
    const std::string closed = StripMarkup(KZPDataManager::GetString("serverMsg", 101));
    // The last argument closes the season. The list still says that area 23 has 5 members, so the
    // count of 0 checked below shows that a closed record leaves the map unfilled.
    screen.OnSetAreaInfo(Info(23, 2, 2, 2, 1), Areas({{23, 5, "Kings", 9}}));
    Frames(2);
    EXPECT_EQ(Toast(), closed);
    EXPECT_TRUE(screen.m_bIsOff);
    // Closed before any area was known: the area stays unknown and the start does nothing.
    EXPECT_EQ(CellText(*screen.AreaCell(23), "lblCount"), "0");
    screen.OnClickStart();
    Frames(2);
    EXPECT_FALSE(KZPCtrlManager::inst().IsActive(eCtrl::PopupGameStart));

    // A season that closes after the club joined keeps its area, and the join button says it is closed.
    screen.OnSetAreaInfo(Info(23, 2, 2, 2), Areas({}));
    screen.OnSetAreaInfo(Info(23, 2, 2, 2, 1), Areas({}));
    // Lets the toast of the closed record pass. Otherwise the check after the join click could
    // read that old toast, which has the same words.
    RunFor(6);
    screen.OnClickJoinArea();
    Frames(2);
    EXPECT_EQ(Toast(), closed);
    // The area is known by now, so it is the closed season alone that holds the start back.
    screen.OnClickStart();
    Frames(2);
    EXPECT_FALSE(KZPCtrlManager::inst().IsActive(eCtrl::PopupGameStart));
}

// An id must give both a group and a place that the map has. AreaCell answers anything else with
// null, and its callers have to allow for that.
TEST_F(Infinity, AreasOffTheMapAreSkipped) {
    KZPPanelMatchInfinity& screen = Open();
    // 0, 10 and 50 have no place, since places count from 1. 15 and 19 lie past the last place of
    // group 1, and -11 is negative.
    for (const int id : {0, 10, 15, 19, 50, 55, -11})
        EXPECT_EQ(screen.AreaCell(id), nullptr) << id;
    // A joined area off the map joins nothing that shows, and its rows and those of other strays are left
    // out.
    screen.OnSetAreaInfo(Info(55, 1, 1, 1),
                         Areas({{55, 9, "Ghost", 9}, {19, 3, "Stray", 3}, {21, 4, "", 0}}));
    Frames(2);
    // The id is kept as it came, even though no cell stands for it.
    EXPECT_EQ(KZPPanelMatchInfinity::m_iJoinArea, 55);
    // The row of area 21 comes after the two strays, so its count proves that a stray is passed
    // over and does not end the loop.
    EXPECT_EQ(CellText(*screen.AreaCell(21), "lblCount"), "4");
    for (const auto& group : screen.m_arrayArea) {
        for (const Object* each : group) {
            EXPECT_FALSE(each->FindDescendant("sprMyZone")->IsActive());
            EXPECT_NE(CellText(*each, "lblOwner"), "Ghost (9)");
        }
    }
    // The level comes from the id and not from a cell: area 55 has base 60, and a streak of 1
    // makes 61.
    EXPECT_EQ(Text(screen.m_lblDesc2), Format(Word("infinityDecs2"), 60, 1, 61));
    EXPECT_THAT(Text(screen.m_lblTitle), testing::Not(testing::HasSubstr("_empty")));
}

// The tap only notes the tab. The popup opens when a ranking with range 0 arrives, and the same
// call with another range fills the screen and leaves the popup shut.
TEST_F(Infinity, AnOverallRankingOpensTheRankPopupAndOthersFillTheScreen) {
    KZPPanelMatchInfinity& screen = Open();
    auto& popup = Popup<KZPCtrlPopupInfinityRank>(eCtrl::PopupInfinityRank);

    Tap("btnTotalRank");
    Frames();
    EXPECT_EQ(popup.m_iCurrentMainTab, 1);
    EXPECT_FALSE(popup.IsShown()); // it waits for the ranking

    screen.OnSetRankerList(Rankers({{0, 7, 1, 30}, {0, 8, 2, 25}}));
    Frames(2);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(RowNames(*popup.m_ctrlView), (std::vector<std::string>{"7", "8"}));
    // An overall ranking must not spill into the list behind the popup.
    EXPECT_TRUE(RowNames(*screen.m_ctrlView).empty());
    EXPECT_EQ(VisibleText(*popup.m_ctrlView->GetListItem(7)->FindDescendant("lblScore")),
              StripMarkup("30" + Word("winShot")));
    Tap("PopupInfinityRank/btnTab2");
    Frames();
    EXPECT_EQ(popup.m_iCurrentMainTab, 2);
    MatchPicture(*this, "infinity-rank", [&] {
        Screen().OnSetRankerList(Rankers({{0, 7, 1, 30}, {0, 8, 2, 25}, {0, 9, 3, 21}}));
        Frames(3);
    });
    Tap("PopupInfinityRank/btnClose");
    Frames();
    EXPECT_FALSE(popup.IsShown());
    // Closing must not leave the second tab active in the toggle group, so either no toggle is
    // active or the first one is.
    EXPECT_TRUE(Toggle::ActiveIn(KZPCtrlPopupInfinityRank::kTabs) == nullptr ||
                Toggle::ActiveIn(KZPCtrlPopupInfinityRank::kTabs)->Name() == "btnTab1");

    // Both ranges hold the same clubs, so each pass expects exactly three rows: the second ranking
    // replaces the first and does not add to it.
    for (const int range : {20, 23}) {
        SCOPED_TRACE(range);
        screen.OnSetRankerList(Rankers({{range, 11, 1, 9}, {range, 12, 2, 5}, {range, 13, 3, 1}}));
        Frames(2);
        EXPECT_EQ(RowNames(*screen.m_ctrlView), (std::vector<std::string>{"11", "12", "13"}));
        EXPECT_FALSE(popup.IsShown());
    }
    // An empty ranking clears the rows of the last one.
    screen.OnSetRankerList(Rankers({}));
    Frames(2);
    EXPECT_TRUE(RowNames(*screen.m_ctrlView).empty());
}

// Groups count from 1 and rows of the table from 0, so a club in area 23 has group 2 and opens on
// row 1.
TEST_F(Infinity, TheRewardTableOpensOnTheClubsGroupAndShowsTheTiersOfTheChosenOne) {
    KZPPanelMatchInfinity& screen = Open();
    screen.OnSetAreaInfo(Info(23, 4, 7, 12), Areas({{23, 5, "Kings", 9}}));
    RunFor(6);
    auto& popup = Popup<KZPCtrlPopupInfinityReward>(eCtrl::PopupInfinityReward);
    const std::vector<sDataInfinityReward>& table = KZPDataManager::inst().m_listInfinityReward;
    // This stops the test before row 4 of the table is read below.
    ASSERT_EQ(table.size(), 5U);
    // Compares the seven tiers on show with one row of the table. Each tier is joined into a
    // single string of name and two rewards, so a failed check prints whole lines.
    const auto tiers = [&](int row) {
        std::vector<std::string> shown;
        for (int tier = 0; tier < 7; ++tier) {
            const Object& line = *popup.m_ctrlViewReward->GetListItem(tier);
            shown.push_back(CellText(line, "lblRank") + "|" + CellText(line, "lblReward1") + "|" +
                            CellText(line, "lblReward2"));
        }
        std::vector<std::string> expected;
        for (int tier = 0; tier < 7; ++tier)
            expected.push_back(table[row].szRankName[tier] + "|" + table[row].szKeyReward1[tier] + "|" +
                               table[row].szKeyReward2[tier]);
        EXPECT_EQ(shown, expected);
    };

    TapWhenReady("MatchInfinity/btnReward");
    Frames(3);
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.m_iJoinGroup, 2);
    EXPECT_EQ(RowNames(*popup.m_ctrlViewTitle), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    // The club's group is chosen, and written in gold.
    EXPECT_EQ(popup.curSelected, 1);
    // Reads the raw text of the label, because the gold is written as markup that VisibleText
    // would not show.
    EXPECT_EQ(popup.m_ctrlViewTitle->GetListItem(1)->FindDescendant("lblTitle")->Require<Label>().Text(),
              "[FFA800]" + KZPDataManager::GetString("group", 2) + "[-]");
    EXPECT_EQ(VisibleText(*popup.m_ctrlViewTitle->GetListItem(4)->FindDescendant("lblTitle")),
              KZPDataManager::GetString("group", 5));
    tiers(1);

    Tap("PopupInfinityReward/4");
    Frames(2);
    EXPECT_EQ(popup.curSelected, 4);
    tiers(4);
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    MatchPicture(*this, "infinity-reward", [&] {
        popup.SetPopup(2);
        Frames(3);
    });
    Tap("PopupInfinityReward/btnClose");
    Frames();
    EXPECT_FALSE(popup.IsShown());

    // Without an area no group is the club's.
    popup.SetPopup(0);
    // Group 0 selects no row, so the tier list is empty, and the title of the first group is plain
    // text without the gold markup.
    Frames(3);
    EXPECT_EQ(RowNames(*popup.m_ctrlViewReward), std::vector<std::string>{});
    EXPECT_EQ(popup.m_ctrlViewTitle->GetListItem(0)->FindDescendant("lblTitle")->Require<Label>().Text(),
              KZPDataManager::GetString("group", 1));
}

// The joined area travels through the whole start: the confirm leads to the search popup, which
// receives the infinity type and 23 as its parameter.
TEST_F(Infinity, TheStartAsksThePreMatchConfirmAndThenLooksForAnOpponentInTheArea) {
    KZPPanelMatchInfinity& screen = Open();
    screen.OnSetAreaInfo(Info(23, 4, 7, 12), Areas({{23, 5, "Kings", 9}}));
    RunFor(6);
    TapWhenReady("MatchInfinity/btnStart");
    Frames(2);
    EXPECT_TRUE(KZPCtrlManager::inst().IsActive(eCtrl::PopupGameStart));

    // The answers go straight to the panel. The cancel comes first to show that it does not spoil
    // a later OK.
    screen.OnPopupCancel(0);
    screen.OnPopupOK(0);
    Frames(2);
    auto& finding = Popup<KZPPopupFindOpponent>(eCtrl::PopupFindOpponent);
    EXPECT_TRUE(finding.IsShown());
    EXPECT_EQ(finding.m_eType, eKZPMatchType::Infinity);
    EXPECT_EQ(finding.m_iParam, 23);
}

// Each popup line pairs two ranks: the first reward goes by the rank of the longest streak and the
// second by the rank of the wins. One line uses the ranks within the group, the other the overall
// ranks.
TEST_F(Infinity, TheSeasonEndShowsTheRewardsOfTheRanksTiers) {
    using enum eKZPMSGNewInfinitySeason;
    CNewInfinitySeason season;
    for (const auto& [field, value] : {std::pair{SeasonYear, 3},
                                       {SeasonRound, 2},
                                       {SeasonAreaID, 23},
                                       {SeasonWin, 40},
                                       {SeasonWinRank, 25},
                                       {SeasonWinTotalRank, 60},
                                       {SeasonMaxCount, 12},
                                       {SeasonMaxCountRank, 4},
                                       {SeasonMaxCountTotalRank, 150}})
        season.Set(field, value);
    auto& popup = Popup<KZPCtrlPopupInfinityResult>(eCtrl::PopupInfinityResult);
    popup.SetPopup(season, 0);
    Frames(2);

    // Group ranks: 4 is the tier of 5 (index 3), 25 that of 1000000 (index 6). Overall: 150 is past 100,
    // the last tier, which brings nothing; 60 is the tier of 100 (index 6).
    const KZPDataManager& data = KZPDataManager::inst();
    // Area 23 lies in group 2, whose row holds the group rewards. Row 5 holds those of the overall
    // ranking.
    const sDataInfinityReward& group = data.GetInfinityGroupReward(2);
    const sDataInfinityReward& overall = data.GetInfinityGroupReward(5);
    // The tier is the index of the first limit that is not below the rank. A result of 7 is one
    // past the seven rewards and must not be used as an index.
    EXPECT_EQ(RewardTier(KZPGlobal::m_infinityGroupReward, 4), 3);
    EXPECT_EQ(RewardTier(KZPGlobal::m_infinityGroupReward, 25), 6);
    EXPECT_EQ(RewardTier(KZPGlobal::m_infinityOverallReward, 150), 7);
    EXPECT_EQ(Text(popup.m_lblContent1), group.szKeyReward1[3] + " / " + group.szKeyReward2[6]);
    // The overall streak rank of 150 earns nothing, so the text starts with the separator and only
    // the reward for the wins follows.
    EXPECT_EQ(Text(popup.m_lblContent2), " / " + overall.szKeyReward2[6]);
    // Of the four ranks this label shows the overall one of the longest streak.
    EXPECT_EQ(Text(popup.m_lblRank), "150");
    const std::string finish = KZPDataManager::GetString("tour", "finishrank");
    EXPECT_EQ(Text(popup.m_lblResult1),
              StripMarkup(Format("12 {0} / {1}\n40 {2} / {3}", Word("streak"), Format(finish, 4),
                                 Word("wins"), Format(finish, 25))));
    EXPECT_THAT(Text(popup.m_lblSeason), testing::HasSubstr(KZPDataManager::GetString("group", 20)));
    MatchPicture(*this, "infinity-result", [&] {
        popup.SetPopup(season, 0);
        Frames(3);
    });
    TapWhenReady("PopupInfinityResult/btnOK");
    Frames();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(KZPCtrlManager::inst().IsEnableBack()) << "its background outlived it";

    // With a parameter it only shows.
    CNewInfinitySeason other = season;
    other.Set(SeasonMaxCountTotalRank, 1);
    popup.SetPopup(other, 1);
    Frames();
    EXPECT_TRUE(popup.IsShown());
    // The new record says rank 1, yet the label still reads 150: with parameter 1 the record is
    // not written into the labels.
    EXPECT_EQ(Text(popup.m_lblRank), "150");
}

// Typing is judged at the second digit. The right number closes the popup, a wrong one empties the
// input, and the back key never closes it.
TEST_F(Infinity, TheNumberCheckClosesOnlyOnTheRightNumber) {
    struct sCase {
        // The keys are tapped in order, and -1 stands for the clear button.
        std::vector<int> keys;
        bool closes;
        std::string left;
    };
    const sCase cases[] = {
        {{4, 7}, true, ""}, {{4, 8}, false, ""},       {{4, -1}, false, ""},
        {{4}, false, "4"},  {{4, -1, 4, 7}, true, ""},
    };
    auto& popup = Popup<KZPCtrlPopupCheckMacro>(eCtrl::PopupCheckMacro);
    KZPDataManager& data = KZPDataManager::inst();
    EXPECT_FALSE(data.CheckingMacro());
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        popup.SetPopup();
        Frames();
        // The range is checked before the next line replaces the drawn number with 47, which the
        // cases are written for. Setting it before SetPopup would let the draw overwrite it.
        EXPECT_GE(popup.m_iRandNumber, 10);
        EXPECT_LE(popup.m_iRandNumber, 98);
        popup.m_iRandNumber = 47;
        data.m_bMacroChecking = true;
        // The flag and the list are filled first so that a right answer can be seen to clear both,
        // and a wrong one to leave both alone.
        data.m_listRecordStartTime = {1, 2, 3};
        for (const int key : c.keys)
            Tap(key < 0 ? "PopupCheckMacro/btnClear" : "PopupCheckMacro/btnKey" + std::to_string(key));
        Frames();
        EXPECT_EQ(popup.IsShown(), !c.closes);
        EXPECT_EQ(data.m_bMacroChecking, !c.closes);
        EXPECT_EQ(data.m_listRecordStartTime.empty(), c.closes);
        if (!c.closes) {
            EXPECT_EQ(Text(popup.m_lblInput), c.left);
            // The back key leaves it open.
            PressKey(Key::Escape);
            Frames();
            EXPECT_TRUE(popup.IsShown());
            // Only the case with a single key has a digit left in the input, so the picture is
            // taken there.
            if (c.keys.size() == 1) {
                MatchPicture(*this, "check-macro", [&] { Frames(2); });
            }
            // A case that stays open is closed by hand, so the next one starts from a closed
            // popup.
            popup.ClosePopup();
        }
    }
    // The flag lives in the shared data manager, so it is cleared here even if a case above has
    // failed.
    data.m_bMacroChecking = false;
}

} // namespace
} // namespace prxm2
