/*
 * Repositions a grid at once but puts off moving its scroll view. The ArrangeGrid overloads turn a
 * request into a position, AddUpdateGrid queues it and notes the frame, and OnLateFrame applies
 * the queue in order. ArrangeGridFocus goes round the queue and springs the view to a row itself.
 */
#include "ui/KZPGridController.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {
namespace {

constexpr float kFocusDelay = 0.5f;
constexpr float kFocusStrength = 6;

float Snapped(float position, float threshold) {
    // With a threshold of 0.1, 0.05 becomes 0, 0.95 becomes 1 and 0.5 stays. A threshold of 0
    // changes nothing between 0 and 1.
    if (position < threshold)
        return 0;
    return position > 1 - threshold ? 1 : position;
}

/// The target's place among the visible rows, from 1; 0 when it is hidden.
int PlaceOf(const Object& target, const Object& grid) {
    int place = 0;
    for (const auto& row : grid.ChildList()) {
        // Hidden rows add nothing: if the second of four rows is hidden, the third has place 2.
        place += row->IsActive();
        if (row.get() == &target)
            return row->IsActive() ? place : 0;
    }
    return place;
}

} // namespace

void KZPGridController::sGrid::Apply() const {
    if (drag)
        drag->SetPosition(drag->IsVertical() ? y : x);
}

ScrollView* KZPGridController::ViewOf(const Grid& grid) {
    const Object* parent = grid.GetObject().Parent();
    return parent ? parent->Get<ScrollView>() : nullptr;
}

void KZPGridController::AddUpdateGrid(const sGrid& entry) {
    inst().m_listGrid.push_back(entry);
    inst().mUpdateFrame = Time::Frame();
}

void KZPGridController::ArrangeGrid(const Ref<Grid>& grid, bool bInitPos) {
    if (!grid)
        return;
    const ScrollView* view = ViewOf(*grid);
    const float position = bInitPos || !view ? 0 : view->Position();
    // Both axes get the same position, since Apply uses only the one along which the view scrolls.
    ArrangeGrid(grid, position, position, 0);
}

void KZPGridController::ArrangeGrid(const Ref<Grid>& grid, float x, float y, float threshold) {
    Reposition(*grid);
    if (ScrollView* view = ViewOf(*grid))
        AddUpdateGrid({view, Snapped(x, threshold), Snapped(y, threshold)});
}

void KZPGridController::ArrangeAndPositioningGrid(const KZPCtrlList& list, const Object* target,
                                                  float threshold) {
    const int rows = list.GetVisibleChildCount();
    // When all rows fit there is nowhere to scroll to. A list without visible rows has no length
    // and ends here too, before the division by rows.
    if (!target || KZPGlobal::IsGridAreaCompareListCount(*list.m_grid, rows))
        return ArrangeGrid(list.m_grid, true);
    const float place = static_cast<float>(PlaceOf(*target, list.GetGridRoot()));
    // Place 3 of 10 gives 0.3, and the last visible row gives 1.
    ArrangeGrid(list.m_grid, 0, place / static_cast<float>(rows), threshold);
}

Routine KZPGridController::ArrangeGrid(Ref<KZPCtrlList> list) {
    co_await EndOfFrame();
    ArrangeGrid(list->m_grid, true);
}

Routine KZPGridController::ArrangeGridFocus(Ref<KZPCtrlList> list, Ref<Object> focus) {
    if (!inst().m_listGrid.empty())
        co_await NextFrame();
    co_await Seconds(kFocusDelay);
    // The list may have been rebuilt meanwhile.
    if (auto* view = list->GetGridRoot().GetAbove<ScrollView>(); view && focus)
        view->SpringTo(view->OffsetOf(*focus), kFocusStrength);
}

void KZPGridController::OnLateFrame() {
    // A request in frame 10 is applied in frame 12. Another in frame 11 puts both off until frame
    // 13.
    if (Time::Frame() <= mUpdateFrame + 1)
        return;
    mUpdateFrame = Time::Frame();
    // The queue is emptied before the loop, so an entry added while these are applied waits for a
    // later round.
    for (const sGrid& entry : std::exchange(m_listGrid, {}))
        entry.Apply();
}

bool KZPGlobal::IsGridAreaCompareListCount(const engine::Grid& grid, int nVisibleChildCount) {
    const ScrollView* view = KZPGridController::ViewOf(grid);
    if (!view)
        return true;
    const int axis = view->IsVertical() ? kY : kX;
    // Rounded up, as a line that is partly filled takes its full length: 7 cells in 3 lanes make 3
    // lines.
    const int lines = (nVisibleChildCount + grid.Lanes() - 1) / grid.Lanes();
    const float length = grid.CellSize()[axis] * static_cast<float>(lines) - grid.GetObject().GetBox().gap;
    return length <= view->ViewSize()[axis];
}

ENGINE_COMPONENT(KZPGridController, Component) {}

} // namespace prxm2
