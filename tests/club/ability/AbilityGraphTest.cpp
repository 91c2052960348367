/*
 * Checks that the ability graph takes its polygons away while a message box is open and afterwards
 * brings back those it should. The fixture signs in for the players to compare, then puts the real
 * message box among the controls. The graph follows the box as frames run, so each test runs
 * frames before it looks.
 */
#include "club/ability/KZPAbilityGraph.h"
#include "engine/xml/Layouts.h"
#include "tests/club/ClubTest.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

class AbilityGraph : public ClubTest {
protected:
    AbilityGraph() {
        SignIn();
        controls.m_ctrlList[Index(eCtrl::PopupMsg)] =
            Layouts::Load("ui/message_box.xml", controls.GetObject()).Require<KZPCtrl>();
        // Starts closed, so that the graph is first seen without a box over it.
        controls.GetCtrl(eCtrl::PopupMsg).Hide();
        graph = Load(R"(<Include file="club/ability/graph.xml"/>)").Require<KZPAbilityGraph>();
    }

    std::array<bool, 2> Shown() const {
        return {graph->m_drawAbility[0]->GetObject().IsShown(),
                graph->m_drawAbility[1]->GetObject().IsShown()};
    }

    KZPCtrlManager& controls = KZPCtrlManager::inst();
    Ref<KZPAbilityGraph> graph;
};

TEST_F(AbilityGraph, AMessageBoxHidesThePolygonsUntilItCloses) {
    graph->SetCompareAbility(0, 1);
    Frames();
    EXPECT_EQ(Shown(), (std::array{true, true}));
    controls.ActivePopup(1, nullptr, ePopupType::Confirm, "Sure?");
    Frames();
    EXPECT_EQ(Shown(), (std::array{false, false}));
    controls.GetCtrl(eCtrl::PopupMsg).Hide();
    Frames();
    EXPECT_EQ(Shown(), (std::array{true, true}));
}

// A later comparison sets two players, yet closing the box restores the first polygon alone.
TEST_F(AbilityGraph, OnceItHasShownOnePlayerItKeepsToOnePolygon) {
    graph->SetPersonalAbility(*club.GetPlayerbyIndex(0));
    graph->SetCompareAbility(0, 1);
    controls.ActivePopup(1, nullptr, ePopupType::Confirm, "Sure?");
    Frames();
    controls.GetCtrl(eCtrl::PopupMsg).Hide();
    Frames();
    EXPECT_EQ(Shown(), (std::array{true, false}));
}

} // namespace
} // namespace prxm2
