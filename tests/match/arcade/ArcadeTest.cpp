#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "live/KZPLiveManager.h"
#include "live/teams/KZPLiveTeam.h"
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
        row->Set(eKZPMSGArcade::CompleteProgress, progress(list.nCount()));
        list.rows.push_back(row);
    }
    return list;
}

CArcadeList Played(int stages) {
    return Ladder([stages](int place) { return place < stages ? 5 : 0; });
}

/// Each mission's pair: met, collected.
CArcadeMissionList Missions(int stageID, const std::array<std::pair<int, int>, 5>& missions) {
    using enum eKZPMSGArcadeMission;
    auto row = std::make_shared<CArcadeMission>();
    row->Set(ID, stageID);
    for (int mission = 0; mission < 5; ++mission) {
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

    template <typename Record>
    void Answer(eKZPMessage message, const Record& record, int param = 0) {
        server.Spoil(message, Fault::Reply(server::Answer().With(record).WithParam(param).ToJson(message)));
    }

    /// Opens the screen from Home's tile, on that ladder, with the first stage's missions.
    void Open(const CArcadeList& ladder, const CArcadeMissionList& missions = Missions(0, kNoneMet)) {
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
    EXPECT_EQ(arcade.m_iSelectedItem, 1000 * (expected.tab + 1) + 1);
    EXPECT_FALSE(arcade.m_btnNextTab->IsEnabled());
    EXPECT_EQ(arcade.m_btnPrevTab->IsEnabled(), expected.tab > 0);
    EXPECT_EQ(Text(arcade.m_lblDifficult),
              KZPDataManager::GetString("arcademission", "mode" + std::to_string(expected.tab)));
    if (expected.played % 50 == 0) {
        EXPECT_EQ(ChildText(*Stage(1).m_btnProgress, "lblTitle"), expected.played < 150 ? "0%" : "100%");
    }

    // Every tab before the open one is complete, and going back to it starts at its first stage.
    if (expected.tab > 0) {
        Answer(ArcadeMissionList, Missions(0, kNoneMet));
        Tap("btnPrevTab");
        UntilQuiet();
        EXPECT_EQ(Stages().size(), 50U);
        EXPECT_TRUE(arcade.m_btnNextTab->IsEnabled());
        EXPECT_EQ(arcade.m_iSelectedItem, 1000 * expected.tab + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, ArcadeLadder,
                         testing::Values(LadderCase{0, 0, 1}, LadderCase{3, 0, 4}, LadderCase{50, 1, 1},
                                         LadderCase{150, 2, 50}));

TEST_F(Arcade, AStageShowsItsNumberFormationAndProgress) {
    Open(Played(0));
    KZPCtrlItemMatchArcade& stage = Stage(1);
    stage.SetArcadeData({.iID = 3010, .szFormation = "4F4F2"}, 3, false);
    EXPECT_EQ(Text(stage.m_lblNumber), "10");
    EXPECT_EQ(Text(stage.m_lblFormation), "4-4-2");
    EXPECT_EQ(ChildText(*stage.m_btnProgress, "lblTitle"), "60%");
    EXPECT_FLOAT_EQ(stage.m_btnProgress->FindDescendant("sprGage")->Require<Sprite>().fillAmount, 0.6f);
}

// Met and not collected: ready; not met: a disabled button; collected: a grey title and the mark.
TEST_F(Arcade, MissionRowsShowWhatWasMetAndCollected) {
    Open(Played(2), Missions(1001, {{{1, 0}, {0, 0}, {1, 1}, {0, 0}, {1, 1}}}));
    struct Row {
        int mission;
        bool button;
        bool enabled;
        bool ready;
        bool collected;
    };
    for (const Row& expected : {Row{0, true, true, true, false}, Row{1, true, false, false, false},
                                Row{2, false, true, false, true}, Row{5, false, false, false, false}}) {
        const KZPCtrlItemMatchArcadeMission& row = Mission(expected.mission);
        const Object& button = row.m_btnReward->GetObject();
        EXPECT_EQ(button.IsActive(), expected.button) << expected.mission;
        if (expected.button) {
            EXPECT_EQ(button.Require<Button>().IsEnabled(), expected.enabled) << expected.mission;
        }
        EXPECT_EQ(row.m_trmFocus->IsActive(), expected.ready) << expected.mission;
        EXPECT_EQ(row.m_trmCheck->IsActive(), expected.collected) << expected.mission;
        EXPECT_EQ(row.m_lblTitle->color == kWhite, !expected.collected) << expected.mission;
    }
    EXPECT_THAT(Text(Mission(5).m_lblTitle), testing::EndsWith(" 1"));
    EXPECT_FALSE(Screen().m_btnAutoStart->IsEnabled());

    // With all five collected the stage can be replayed in auto play, until another stage is chosen.
    Answer(ArcadeMissionList, Missions(1001, kAllCollected));
    Tap("stages/1");
    UntilQuiet();
    EXPECT_TRUE(Mission(5).m_trmCheck->IsActive());
    EXPECT_TRUE(Screen().m_btnAutoStart->IsEnabled());
    server.Spoil(ArcadeMissionList,
                 {.delay = 1,
                  .reachesServer = false,
                  .body = server::Answer().With(Missions(1002, kNoneMet)).ToJson(ArcadeMissionList)});
    Tap("stages/2");
    EXPECT_EQ(Screen().m_iSelectedItem, 1002);
    EXPECT_FALSE(Screen().m_btnAutoStart->IsEnabled());
    UntilQuiet();
    EXPECT_FALSE(Screen().m_btnAutoStart->IsEnabled());
    EXPECT_FALSE(Mission(5).m_trmCheck->IsActive());
}

// The opponent is a record of the stage, with every field that it does not name left out.
TEST_F(Arcade, TheOpponentIsBuiltOnTheDeviceForTheChosenStage) {
    using enum eKZPMSGClubInfo;
    Open(Played(150));
    KZPPanelMatchArcade& arcade = Screen();
    arcade.OnClickArcadeItem(7);
    // A match cannot start in the first seconds of the server client.
    RunFor(4);
    server.Spoil(MatchStart, Fault::Lost());
    arcade.OnSetOpponentTeam();
    const CClubInfo& club = *KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo;
    EXPECT_EQ(club.Int(ID), 3007);
    EXPECT_EQ(club.Text(Name), KZPDataManager::GetString("label", "arcade") + " 7");
    EXPECT_EQ(club.Text(Nation), "UK");
    EXPECT_EQ(club.Text(CP), "0");
    EXPECT_EQ(club.Text(EmblemParam3), "NORVALE");
    EXPECT_THAT(club.Int(Captain), testing::AllOf(testing::Ge(5), testing::Le(8)));
    EXPECT_THAT(club.Int(Striker), testing::AllOf(testing::Ge(9), testing::Le(10)));
    EXPECT_THAT(club.Int(PlayMaker), testing::AllOf(testing::Ge(7), testing::Le(8)));
    EXPECT_THAT(club.Int(Attack), testing::AllOf(testing::Ge(0), testing::Le(4)));
    EXPECT_EQ(club.Text(Emblem).size(), 6U);
    EXPECT_EQ(club.Text(EmblemParam1).size(), 6U);
    EXPECT_FALSE(club.Text(Uniform).empty());
    for (const auto field : {CreateTime, Introduce, GP, MP, ThrowerLeft, CollectionAttack})
        EXPECT_FALSE(club.param[Index(field)].has_value()) << EnumName(field);
    EXPECT_TRUE(RunUntil([&] { return server.CountCalls(MatchStart) == 1; }, 5));
    EXPECT_EQ(server.CountCalls(AutoMatch), 0);

    // A stage that the table does not have starts nothing.
    arcade.m_iSelectedItem = 1051;
    arcade.OnSetOpponentTeam();
    Frames(2);
    EXPECT_EQ(server.CountCalls(MatchStart), 1);
}

TEST_F(Arcade, TheConfirmsAskForTheOpponentOnlyWithTheMatchPoints) {
    Open(Played(1));
    KZPPanelMatchArcade& arcade = Screen();
    SetClubFields({{eKZPMSGClubInfo::MP, 9}});

    arcade.OnPopupOK(0);
    Frames(2);
    EXPECT_FALSE(FindTargets("PopupMsg").empty());
    Tap("PopupMsg/btnCancel");
    KZPCtrlAuto::SetAutoEnable(false);
    arcade.OnPopupOK(10);
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());
    // The short confirm plays all the same.
    server.Spoil(MatchStart, Fault::Lost());
    arcade.OnPopupOK(3);
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(ArcadeMatchTeamInfo), 1);
    EXPECT_EQ(server.CountCalls(AutoMatch), 0);
}

TEST_F(Arcade, AutoPlayStartsWithItsConfirmAndSpendsATicketForEachMatch) {
    Open(Played(1), Missions(1001, kAllCollected));
    KZPPanelMatchArcade& arcade = Screen();
    ASSERT_TRUE(arcade.m_btnAutoStart->IsEnabled());
    Tap("btnAutoStart");
    UntilShown("PopupMsg");
    server.Spoil(MatchStart, Fault::Lost());
    arcade.OnPopupOK(10);
    EXPECT_TRUE(KZPCtrlAuto::IsAutoEnable());
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(ArcadeMatchTeamInfo), 1);
    EXPECT_EQ(server.CountCalls(AutoMatch), 1);
    KZPCtrlAuto::SetAutoEnable(false);
}
// Auto play stops when its request can come to no match: the server refuses the opponent, or the match
// cannot be put together on the device. Neither spends a ticket.
TEST_F(Arcade, AutoPlayStopsWhenTheOpponentOrTheMatchIsRefused) {
    Open(Played(1), Missions(1001, kAllCollected));
    KZPPanelMatchArcade& arcade = Screen();
    RunFor(4);

    server.Spoil(ArcadeMatchTeamInfo, Fault::Result(ArcadeMatchTeamInfo, 1));
    arcade.OnPopupOK(10);
    UntilQuiet();
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());

    // A club without its squad is no side to play.
    KZPClubManager::inst().ReplaceMyPlayerList(std::make_shared<CPlayerList>());
    arcade.OnPopupOK(10);
    UntilQuiet();
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("unfit to play")));

    RunFor(6);
    EXPECT_EQ(server.CountCalls(ArcadeMatchTeamInfo), 2);
    EXPECT_EQ(server.CountCalls(MatchStart), 0);
    EXPECT_EQ(server.CountCalls(AutoMatch), 0);
}

// An opponent that arrives after the screen was left starts no match.
TEST_F(Arcade, RepliesReachTheScreenOnlyWhileItIsShown) {
    Open(Played(1));
    RunFor(4);
    server.Spoil(ArcadeMatchTeamInfo, Fault::Slow(2));
    Screen().OnPopupOK(0);
    Frames(2);
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    UntilShown("Home");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(ArcadeMatchTeamInfo), 1);
    EXPECT_EQ(server.CountCalls(MatchStart), 0);
}

} // namespace
} // namespace prxm2
