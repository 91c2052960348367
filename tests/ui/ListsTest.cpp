/*
 * Checks lists, their scrolling and a board of slots through real layouts, frames and taps. Frames
 * run between a change and the check of its outcome, because removals and queued positions take
 * effect later than the call. Checks made before a frame pin down the state in between.
 */
#include "tests/support/UiTest.h"
#include "ui/KZPCtrlField.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

/// Four rows are in view at once.
class ListsTest : public UiTest {
protected:
    void Fill(int count) {
        m_list.BeginAdd();
        for (int index = 0; index < count; ++index)
            m_list.Adding<KZPCheckboxOption>(m_pattern, index).m_iID = index;
        m_list.EndAdd();
    }

    // Queued positions apply after two frames, so five leave room to spare.
    float SettledPosition() {
        Frames(5);
        return m_view.Position();
    }

    // Must stay declared before the view, whose initializer reads this list's grid.
    KZPCtrlList& m_list =
        Load(
            R"(<Include file="common/list.xml" selection="KZPCheckbox" width="400" height="224" cell="0 50"/>)")
            .Require<KZPCtrlList>();
    ScrollView& m_view = *KZPGridController::ViewOf(*m_list.m_grid);
    Object& m_pattern = Load(R"(<Panel component="KZPPrefab KZPCheckboxOption"/>)");
};

TEST_F(ListsTest, RowsAddedWhileHiddenShowInPlaceOfTheEmptyState) {
    Frames();
    EXPECT_TRUE(IsShown("empty"));
    m_list.Hide();
    Fill(3);
    m_list.Show();
    Tap("rows/2");
    EXPECT_EQ(m_list.m_checkbox->m_iSelected, 2);
    EXPECT_FALSE(IsShown("empty"));
}

TEST_F(ListsTest, RemovedRowsAreSkippedUntilTheFrameEnds) {
    Fill(7);
    EXPECT_TRUE(m_list.DeleteItem(2));
    EXPECT_FALSE(m_list.DeleteItem(2));
    EXPECT_EQ(m_list.GetChildCount(), 7);
    EXPECT_EQ(m_list.GetVisibleChildCount(), 6);
    // Row 2 no longer counts as visible, so index 2 already gives the row named 3.
    EXPECT_EQ(m_list.GetVisibleChild(2).Name(), "3");
    Frames();
    m_list.m_gridEx->DeleteFirstItem(7);
    // Six rows are left here. The limit of 7 removes none, while the limit of 5 leaves four,
    // dropping rows 0 and 1.
    m_list.m_gridEx->DeleteFirstItem(5);
    Frames();
    EXPECT_EQ(m_list.GetChildCount(), 4);
    EXPECT_EQ(m_list.GetChild(0).Name(), "3");
}

TEST_F(ListsTest, ARebuildKeepsThePlaceAndEmptyingLosesIt) {
    Fill(20);
    m_view.SetPosition(0.4f);
    Fill(20);
    m_list.RefreshAllItem();
    EXPECT_FLOAT_EQ(SettledPosition(), 0.4f);
    m_list.DeleteAllItem();
    Fill(20);
    EXPECT_EQ(SettledPosition(), 0);
}

TEST_F(ListsTest, QueuedPositionsApplyTwoFramesAfterTheLastAndSnapToTheEnds) {
    Fill(10);
    KZPGridController::ArrangeGrid(m_list.m_grid, 0, 0.5f, 0);
    Frames();
    // Replaces the 0.5 request and restarts the wait: one frame later the view is still at 0, and
    // after the second frame 0.95 has snapped to 1.
    KZPGridController::ArrangeGrid(m_list.m_grid, 0.1f, 0.95f, 0.15f);
    Frames();
    EXPECT_EQ(m_view.Position(), 0);
    Frames();
    EXPECT_EQ(m_view.Position(), 1);
}

TEST_F(ListsTest, ARowIsBroughtIntoView) {
    Fill(10);
    EXPECT_TRUE(KZPGlobal::IsGridAreaCompareListCount(*m_list.m_grid, 4));
    EXPECT_FALSE(KZPGlobal::IsGridAreaCompareListCount(*m_list.m_grid, 5));
    KZPGridController::ArrangeAndPositioningGrid(m_list, m_list.GetListItem(3), 0.15f);
    EXPECT_FLOAT_EQ(SettledPosition(), 0.4f);

    m_list.StartRoutine(KZPGridController::ArrangeGridFocus(m_list, m_list.GetListItem(9)));
    // The focus routine is still waiting after 0.4 seconds, so the view has not left 0.4 yet.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(m_view.Position(), 0.4f);
    RunFor(2);
    EXPECT_EQ(m_view.Position(), 1);
}

TEST_F(ListsTest, ABoardKeepsItsSlotsWhenEmptied) {
    auto& board = Load(R"(<Grid component="KZPCtrlField" field="m_grid">
        <Repeat count="3"><Panel component="FieldSlot"><Panel field="m_trmCardPos"/></Panel></Repeat>
    </Grid>)")
                      .Require<KZPCtrlField>();
    Object& card = Load("<Panel/>");
    card.transform.position.x = 40;
    board.Attach(card, 2);
    const FieldSlot& slot = board.GetChild(2).Require<FieldSlot>();
    board.DeleteAllItem();
    // Until the frame ends the card stays attached, though its offset of 40 is gone. The slot must
    // outlive the emptying, since it is read again afterwards.
    EXPECT_EQ(slot.GetAttachedObject(), &card);
    EXPECT_EQ(card.transform.position.x, 0);
    Frames();
    EXPECT_EQ(slot.GetAttachedObject(), nullptr);
}

} // namespace
} // namespace prxm2
