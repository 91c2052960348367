/*
 * Manages the rows of a grid and leaves the scroll position and the empty marker to the frame
 * callbacks. Adding or deleting rows sets m_bScrollLock, and RefreshAllItem sets m_bInitPos as
 * well; OnFrame arranges the grid once both are set, and OnLateFrame shows or hides the marker.
 */
#include "ui/KZPCtrlList.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

bool IsVisibleRow(const std::unique_ptr<Object>& row) {
    return row->IsActive() && row->Name() != KZPGridExtention::kRemoved;
}

} // namespace

Object& KZPCtrlList::AddItem(const Object& pattern) {
    m_bScrollLock = true;
    return Rows().AddItem(pattern);
}

Object& KZPCtrlList::KeyedRow(const Object& pattern, const std::string& key) {
    if (Object* row = GetListItem(key))
        return *row;
    Object& row = AddItem(pattern);
    row.SetName(key);
    return row;
}

void KZPCtrlList::DeleteAllItem() {
    Rows().DeleteAllItem();
    m_bScrollLock = true;
}

bool KZPCtrlList::DeleteItem(int index) {
    Object* row = GetListItem(index);
    if (!row)
        return false;
    Rows().DeleteItem(*row);
    RefreshAllItem();
    return true;
}

void KZPCtrlList::HideListItem(int index) {
    Ref<Object>(GetListItem(index))->Hide();
    RefreshAllItem();
}

int KZPCtrlList::GetVisibleChildCount() const {
    return static_cast<int>(std::ranges::count_if(GetGridRoot().ChildList(), IsVisibleRow));
}

Object& KZPCtrlList::GetVisibleChild(int position) const {
    // Passes over removed rows but not over hidden ones. If rows 0 and 1 of four are removed,
    // position 0 gives row 2.
    while (GetChild(position).Name() == KZPGridExtention::kRemoved && position + 1 < GetChildCount())
        ++position;
    return GetChild(position);
}

void KZPCtrlList::OnFrame() {
    // The lock is tested first, so a pending m_bInitPos survives the frames in which no row has
    // changed.
    if (std::exchange(m_bScrollLock, false) && std::exchange(m_bInitPos, false)) {
        const bool fits = KZPGlobal::IsGridAreaCompareListCount(*m_grid, GetVisibleChildCount());
        KZPGridController::ArrangeGrid(m_grid, fits);
    }
}

void KZPCtrlList::OnLateFrame() {
    if (m_objEmpty)
        m_objEmpty->Show(std::ranges::none_of(GetGridRoot().ChildList(), IsVisibleRow));
}

ENGINE_COMPONENT(KZPCtrlList, GridCtrl) {
    ENGINE_FIELDS(m_objEmpty);
}

} // namespace prxm2
