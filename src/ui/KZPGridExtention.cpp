/*
 * Fills a grid with clones of a pattern and empties it again. A rebuild calls Begin, then Add for
 * each row, then End, while DeleteAllItem empties the grid and also takes its scroll view back to
 * offset 0. The removals all end in the overload of DeleteItem that takes a row.
 */
#include "ui/KZPGridExtention.h"

#include <ranges>

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/ScrollView.h"

namespace prxm2 {

Object& KZPGridExtention::AddItem(const Object& pattern) const {
    Object& row = GetObject().AddClone(pattern);
    row.Show();
    return row;
}

void KZPGridExtention::Begin() const {
    const std::vector<Object*> rows = GetObject().Children();
    for (Object* row : std::views::reverse(rows))
        DeleteItem(*row);
}

void KZPGridExtention::End() const {
    UpdateLayout();
    // Only a view that is still springing is sent to offset 0. One at rest keeps its place.
    if (auto* view = GetObject().GetAbove<ScrollView>(); view && view->IsSpringing())
        view->SpringTo(0);
}

void KZPGridExtention::DeleteFirstItem(int limit) const {
    // With 10 rows and a limit of 8, rows 2, 1 and 0 go and 7 stay. With fewer rows than the limit
    // the index starts below 0, and none goes.
    for (int index = GetObject().ChildCount() - limit; index >= 0; --index)
        DeleteItem(index);
}

void KZPGridExtention::DeleteItem(int index) const {
    if (index < GetObject().ChildCount())
        DeleteItem(GetObject().Child(index));
}

void KZPGridExtention::DeleteItem(Object& row) const {
    row.SetName(std::string(kRemoved));
    row.Hide();
    row.Destroy();
}

void KZPGridExtention::DeleteAllItem() const {
    if (GetObject().ChildCount() == 0)
        return;
    Begin();
    // A scroll view further up holds more than these rows, and stays where it is.
    if (auto* view = GetObject().Parent()->Get<ScrollView>())
        view->SetOffset(0);
}

ENGINE_COMPONENT(KZPGridExtention, Component) {}

} // namespace prxm2
