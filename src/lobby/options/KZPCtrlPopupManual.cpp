/*
 * Shows the manual's titles in one list and the lines of the chosen title in another. The first
 * UpdateControl reads the manual and creates a fixed set of line objects; each one rebuilds the
 * titles, selects the stored category and calls OnClickTitle. That method finds the selected title
 * through the radio group and refills the line objects from the manual's rows, so the selection
 * has to be made before it runs.
 */
#include "lobby/options/KZPCtrlPopupManual.h"

#include "core/KZPDataManager.h"
#include "engine/base/EnumName.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/KZPCheckbox.h"

namespace prxm2 {
namespace {

// The kinds of row in the table.
constexpr int kLine = 0;
constexpr int kTitle = 1;
constexpr int kSubTitle = 2;

/// A title and its lines have categories in the same ten thousand.
constexpr int kGroupSize = 10000;

// The scroll view sits above the list's grid in the object tree, so it is looked for upward from
// there.
ScrollView& ViewOf(const KZPCtrlList& list) {
    return *Ref(list.GetGridRoot().GetAbove<ScrollView>());
}

} // namespace

void KZPCtrlItemManual::SetData(int category, std::span<const std::string> texts, Object& panelRoot,
                                const GridCtrl& checkRoot, int count) {
    m_category = category;
    auto& option = GetObject().Require<KZPCheckboxOption>();
    // The option's number and its group's root must both be set, as OnClickTitle later asks that
    // same group for its selected title.
    option.m_iID = count;
    option.m_listRoot = checkRoot.GetGridRoot().Require<KZPCheckbox>();
    // The popup reads the selection, so that is made first.
    Event& click = GetObject().Require<Button>().click;
    click.Add(GetObject(), "OnActivateCheckMark");
    click.Add(panelRoot, "OnClickTitle");
    m_lblTitle->SetText(texts[Index(KZPDataManager::GetCurrentLang())]);
    Show();
}

void KZPCtrlPopupManual::SetPopup(int tilteIndex) {
    // Stored before opening, because UpdateControl looks up the title to select by this category.
    m_curTitleindex = tilteIndex;
    OpenPopup();
}

void KZPCtrlPopupManual::UpdateControl() {
    // The flag is set by the same step that tests it, so reading the manual and creating the lines
    // happen once for this popup.
    if (!std::exchange(bInit, true)) {
        KZPDataManager::inst().ReadManual();
        CreateLines();
    }
    ListTitles();
    // A category without a title is not an error: no title is selected here and OnClickTitle
    // decides what can be shown.
    if (Object* title = m_ctrlViewTitle->GetListItem(m_curTitleindex)) {
        title->Require<KZPCheckboxOption>().OnActivateCheckMark();
        ViewOf(*m_ctrlViewTitle).ScrollTo(*title);
    }
    OnClickTitle();
}

void KZPCtrlPopupManual::CreateLines() {
    // Lines are named 0 to 29, the numbers by which InsertText looks for the next free one.
    for (int line = 0; line < nLineMAX; ++line)
        m_ctrlViewContent->AddItem(*m_ctrlPrefabContent).SetName(std::to_string(line));
}

void KZPCtrlPopupManual::ListTitles() {
    // Counts the titles actually listed, so the radio numbers run on without gaps past the rows
    // that are skipped.
    int count = 0;
    m_ctrlViewTitle->BeginAdd();
    for (const sDataManual& row : KZPDataManager::inst().m_mapManual) {
        if (row.iTitle != kTitle && row.iTitle != kSubTitle)
            continue;
        Object& title =
            m_ctrlViewTitle->Adding(row.iTitle == kTitle ? *m_ctrlPrefabTitleRoot : *m_ctrlPrefabTitleSub);
        // The category is the name, which lets UpdateControl find the title by it.
        title.SetName(std::to_string(row.iCategory));
        title.Require<KZPCtrlItemManual>().SetData(row.iCategory, row.szString, GetObject(), *m_ctrlViewTitle,
                                                   count++);
    }
    m_ctrlViewTitle->EndAdd();
}

void KZPCtrlPopupManual::OnClickTitle() {
    // Cleared before the selection is tested, so with nothing selected the page is left empty.
    ClearText();
    const Object* title = m_ctrlViewTitle->GetGridRoot().Require<KZPCheckbox>().GetSelected();
    if (!title)
        return;
    const auto& item = title->Require<KZPCtrlItemManual>();
    m_curTitleindex = item.Category();
    for (const sDataManual& row : KZPDataManager::inst().m_mapManual) {
        // Whole division groups the rows: title 10000 takes the lines with categories 10000 to
        // 19999, since each of them gives 1.
        if (row.iTitle != kLine || row.iCategory / kGroupSize != m_curTitleindex / kGroupSize)
            continue;
        const std::string& text = row.In(KZPDataManager::GetCurrentLang());
        // A line that contains the mark is wrapped whole in colour tags.
        InsertText(Contains(text, "※") ? "[00FFFF]" + text + "[-]" : text);
    }
    // Back to the top, or a short text could stay scrolled to where a longer one was left.
    ViewOf(*m_ctrlViewContent).SetOffset(0);
}

void KZPCtrlPopupManual::ClearText() {
    // The line objects are hidden and kept for reuse, and the count returns to 0 so that filling
    // starts at the first.
    for (Object* line : m_ctrlViewContent->GetGridRoot().Children())
        line->Hide();
    nLineCount = 0;
}

void KZPCtrlPopupManual::InsertText(const std::string& szText) {
    // Once the lines are used up the lookup finds none, and further text is dropped without
    // advancing the count.
    if (Object* line = m_ctrlViewContent->GetListItem(nLineCount)) {
        line->Require<Label>().SetText(szText);
        line->Show();
        ++nLineCount;
    }
}

ENGINE_COMPONENT(KZPCtrlItemManual, Component) {
    ENGINE_FIELDS(m_lblTitle);
}

ENGINE_COMPONENT(KZPCtrlPopupManual, KZPCtrlPopup) {
    ENGINE_FIELDS(m_ctrlViewTitle, m_ctrlViewContent, m_ctrlPrefabTitleRoot, m_ctrlPrefabTitleSub,
                  m_ctrlPrefabContent);
    ENGINE_HANDLERS(OnLanguageChanged, OnClickTitle);
}

} // namespace prxm2
