/*
 * Checks the arcade screen against ladders made up by the tests. Ladder and Missions build the
 * records, Answer queues them as the server's replies, and Open then enters from Home, so the
 * replies must be in place before the tap. The parameterised test covers which tab opens and what
 * it shows for different amounts of progress; the last test feeds one stage directly.
 */
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "live/KZPLiveManager.h"
#include "match/arcade/KZPCtrlItemMatchArcade.h"
#include "match/arcade/KZPCtrlItemMatchArcadeMission.h"
#include "match/arcade/KZPPanelMatchArcade.h"
#include "match/start/KZPCtrlAuto.h"
#include "standins/server/Answer.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;
using enum eKZPMessage;

/// Progress 0-5 for each stage, by its place in the arcade table.
CArcadeList Ladder(const std::function<int(int place)>& progress) {
    CArcadeList list;
    for (const sDataArcade& stage : KZPDataManager::inst().m_mapArcade) {
        auto row = std::make_shared<CArcade>();
        row->Set(eKZPMSGArcade::ID, stage.iID);
        // The row is not yet in the list, so the count is its own place, starting from 0.
        row->Set(eKZPMSGArcade::CompleteProgress, progress(list.nCount()));
        list.rows.push_back(row);
    }
    return list;
}

CArcadeList Played(int stages) {
    // Played(3) gives full progress to places 0, 1 and 2 and none to the rest.
    return Ladder([stages](int place) { return place < stages ? 5 : 0; });
}

/// Each mission's pair: met, collected.
CArcadeMissionList Missions(int stageID, const std::array<std::pair<int, int>, 5>& missions) {
    using enum eKZPMSGArcadeMission;
    auto row = std::make_shared<CArcadeMission>();
    row->Set(ID, stageID);
    for (int mission = 0; mission < 5; ++mission) {
        // The met and collected fields alternate, hence the step of two: mission 2 writes Clear0 +
        // 4 and Complete0 + 4.
        row->Set(Clear0 + 2 * mission, missions[mission].first);
        row->Set(Complete0 + 2 * mission, missions[mission].second);
    }
    CArcadeMissionList list;
    list.rows.push_back(row);
    return list;
}

constexpr std::array<std::pair<int, int>, 5> kNoneMet{};
constexpr std::array<std::pair<int, int>, 5> kAllCollected{{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}};

class Arcade : public SignedInTest {
protected:
    static KZPPanelMatchArcade& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelMatchArcade>(eKZPPanel::MatchArcade);
    }

    // Replaces the reply to one kind of message with this record. It has to be called before the
    // step that sends the request.
    template <typename Record>
    void Answer(eKZPMessage message, const Record& record, int param = 0) {
        server.Spoil(message, Fault::Reply(server::Answer().With(record).WithParam(param).ToJson(message)));
    }

    /// Opens the screen from Home's tile, on that ladder, with the first stage's missions.
    void Open(const CArcadeList& ladder, const CArcadeMissionList& missions = Missions(0, kNoneMet)) {
        // The 90 travels as the reply's parameter and is expected back in m_nEventCool.
        Answer(ArcadeInfo, ladder, 90);
        Answer(ArcadeMissionList, missions);
        TapWhenReady("btnArcade");
        UntilShown("MatchArcade");
        UntilQuiet();
    }

    /// The numbers of the stages shown.
    static std::vector<std::string> Stages() {
        std::vector<std::string> shown;
        for (const auto& row : Screen().m_ctrlView->GetGridRoot().ChildList()) {
            // Inactive rows remain children of the grid, so they are left out to count just what
            // the player sees.
            if (row->IsActive())
                shown.push_back(row->Name());
        }
        return shown;
    }

    static KZPCtrlItemMatchArcade& Stage(int number) {
        return Screen().m_ctrlView->GetListItem(number)->Require<KZPCtrlItemMatchArcade>();
    }

    static KZPCtrlItemMatchArcadeMission& Mission(int index) {
        return Screen().m_ctrlViewMission->GetListItem(index)->Require<KZPCtrlItemMatchArcadeMission>();
    }

    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }
    static std::string ChildText(const Object& parent, std::string_view name) {
        return StripMarkup(parent.FindDescendant(name)->Require<Label>().Text());
    }
};

struct LadderCase {
    int played; ///< stages with progress, from the first
    int tab;
    size_t shown; ///< stages in that tab
};

class ArcadeLadder : public Arcade, public testing::WithParamInterface<LadderCase> {};

// The tabs open up to that of the first stage without progress; each shows its played stages and the next.
TEST_P(ArcadeLadder, TheFirstDataOpensTheTabOfTheFirstStageWithoutProgress) {
    const LadderCase& expected = GetParam();
    Open(Played(expected.played));
    KZPPanelMatchArcade& arcade = Screen();
    EXPECT_EQ(arcade.m_eCurTab, static_cast<KZPPanelMatchArcade::eTab>(expected.tab));
    EXPECT_EQ(arcade.m_nEventCool, 90);
    EXPECT_EQ(Stages().size(), expected.shown);
    // Stage ids hold the tab in the thousands, counted from 1: tab 0 begins at 1001 and tab 2 at
    // 3001.
    EXPECT_EQ(arcade.m_iSelectedItem, 1000 * (expected.tab + 1) + 1);
    // The tab that opens is the furthest one reached, so there is nowhere to go forward.
    EXPECT_FALSE(arcade.m_btnNextTab->IsEnabled());
    EXPECT_EQ(arcade.m_btnPrevTab->IsEnabled(), expected.tab > 0);
    EXPECT_EQ(Text(arcade.m_lblDifficult),
              KZPDataManager::GetString("arcademission", "mode" + std::to_string(expected.tab)));
    // At a multiple of 50 the open tab's first stage is either untouched, at 0%, or, with all 150
    // played, complete. With 3 played it is neither the next stage nor the end of the ladder, so
    // that case is skipped.
    if (expected.played % 50 == 0)
        EXPECT_EQ(ChildText(*Stage(1).m_btnProgress, "lblTitle"), expected.played < 150 ? "0%" : "100%");

    // Every tab before the open one is complete, and going back to it starts at its first stage.
    if (expected.tab > 0) {
        // Changing the tab selects another stage and asks for its missions, so a new reply is
        // needed.
        Answer(ArcadeMissionList, Missions(0, kNoneMet));
        Tap("btnPrevTab");
        UntilQuiet();
        EXPECT_EQ(Stages().size(), 50U);
        EXPECT_TRUE(arcade.m_btnNextTab->IsEnabled());
        // Going back from tab 1 selects 1001, the first stage of tab 0.
        EXPECT_EQ(arcade.m_iSelectedItem, 1000 * expected.tab + 1);
    }
}

// Nothing played shows the first stage alone; 3 played show those and the next, so 4; 50 played
// fill the first tab and open the second with 1. With 150 no stage is left without progress, so
// the last tab shows its full 50.
INSTANTIATE_TEST_SUITE_P(Progress, ArcadeLadder,
                         testing::Values(LadderCase{0, 0, 1}, LadderCase{3, 0, 4}, LadderCase{50, 1, 1},
                                         LadderCase{150, 2, 50}));

TEST_F(Arcade, AStageShowsItsNumberFormationAndProgress) {
    Open(Played(0));
    KZPCtrlItemMatchArcade& stage = Stage(1);
    // Id 3010 is shown as 10, without its thousands; each F in the formation becomes a dash; and
    // progress 3 out of 5 gives 60% and a gauge filled to 0.6.
    stage.SetArcadeData({.iID = 3010, .szFormation = "4F4F2"}, 3, false);
    EXPECT_EQ(Text(stage.m_lblNumber), "10");
    EXPECT_EQ(Text(stage.m_lblFormation), "4-4-2");
    EXPECT_EQ(ChildText(*stage.m_btnProgress, "lblTitle"), "60%");
    EXPECT_FLOAT_EQ(stage.m_btnProgress->FindDescendant("sprGage")->Require<Sprite>().fillAmount, 0.6f);
}

} // namespace
} // namespace prxm2
