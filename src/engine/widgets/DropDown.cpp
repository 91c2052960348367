/*
 * Shows the choices as a list loaded from a layout, with one cloned row for each item. A click
 * builds the list anew, places it by the button and scrolls to the chosen row. Choosing goes
 * through SelectQuietly, which keeps the index and the label in step, and Select adds the event.
 */
#include "engine/widgets/DropDown.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/xml/Layouts.h"

namespace engine {
namespace {

constexpr float kGap = 4;

} // namespace

void DropDown::SetItems(const std::vector<std::string>& items) {
    // The rows of an open list stand for the old items, so it goes first.
    Close();
    m_items = items;
    SelectQuietly(0);
}

void DropDown::Select(int index) {
    const int before = m_selected;
    SelectQuietly(index);
    if (m_selected != before)
        change.Raise(m_selected);
}

void DropDown::SelectQuietly(int index) {
    // An index out of range means no choice: with no items, 0 becomes -1 and the label is emptied.
    m_selected = index >= 0 && index < std::ssize(m_items) ? index : -1;
    GetObject().Require<Label>().SetText(m_selected < 0 ? "" : m_items[m_selected]);
}

// The list is built at the top of the tree, where nothing clips or covers it.
void DropDown::OnClick() {
    Close();
    // An earlier listener of this click may have hidden it, and then nothing would close the list.
    if (!IsShown())
        return;
    m_open = Layouts::Load("ui/drop_list.xml", World::Root());
    m_open->FindChild("outside")->Require<Button>().click.Add(*this, [this] { Close(); });
    Object& grid = *m_open->FindDescendant("choices");
    AddRows(grid);
    // The list is placed once its rows are in, since its height decides on which side it goes.
    PlaceList(m_open->Child(0));
    if (m_selected >= 0)
        grid.GetAbove<ScrollView>()->ScrollTo(grid.Child(m_selected));
}

void DropDown::AddRows(Object& grid) {
    const Object& pattern = *m_open->FindDescendant("choice");
    for (int index = 0; index < std::ssize(m_items); ++index) {
        Object& row = grid.AddClone(pattern);
        row.SetName("choice" + std::to_string(index));
        row.Require<Label>().SetText(m_items[index]);
        row.Require<Toggle>().SetValueQuietly(index == m_selected);
        row.Require<Button>().click.Add(*this, [this, index] {
            Close();
            Select(index);
        });
        row.Show();
    }
}

void DropDown::PlaceList(Object& list) const {
    const Rect button = CanvasRect(GetObject());
    // The list is made at least as wide as the button before it is measured.
    list.EditBox().minSize.x = button.Width();
    const Vec2 size = SizeOf(list);
    const bool fitsBelow = button.max.y + kGap + size.y <= Canvas::GetSize().y;
    // Between the two centres: a button 30 high and a list 200 high are 115 + 4 = 119 apart, which
    // leaves the gap between their edges.
    const float distance = (button.Height() + size.y) / 2 + kGap;
    const Vec2 center = button.Center() + Vec2(0, fitsBelow ? distance : -distance);
    // The lower bound is applied last, so a list larger than the canvas keeps its top left corner
    // in view.
    MoveCenterTo(list, glm::max(glm::min(center, Canvas::GetSize() - size / 2.f), size / 2.f));
}

void DropDown::Close() {
    if (m_open)
        m_open->DestroyNow();
}

ENGINE_COMPONENT(DropDown, Component) {
    ENGINE_FIELDS(change);
    type.Property<&DropDown::SetItems>("choices");
}

} // namespace engine
