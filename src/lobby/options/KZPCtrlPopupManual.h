#pragma once

#include <span>
#include <string>

#include "engine/widgets/Label.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// A title in the manual's list.
class KZPCtrlItemManual : public Component {
public:
    Ref<Label> m_lblTitle;

    /// `count` is its number in the radio group of `checkRoot`, and its click goes to `panelRoot`.
    void SetData(int category, std::span<const std::string> texts, Object& panelRoot,
                 const GridCtrl& checkRoot, int count);

    int Category() const { return m_category; }

private:
    int m_category = 0;
};

/// The game's manual: its titles on one side, and the lines of the chosen one on the other.
class KZPCtrlPopupManual : public KZPCtrlPopup {
public:
    static constexpr int nLineMAX = 30; ///< further lines of a title are not shown

    Ref<KZPCtrlList> m_ctrlViewTitle;
    Ref<KZPCtrlList> m_ctrlViewContent;
    Ref<Object> m_ctrlPrefabTitleRoot;
    Ref<Object> m_ctrlPrefabTitleSub;
    Ref<Object> m_ctrlPrefabContent;

    /// Opens on the title of that category.
    void SetPopup(int tilteIndex);
    using KZPCtrlPopup::SetPopup;

    void UpdateControl() override;
    void OnLanguageChanged() { m_bUpdateReserve = true; }
    void OnClickTitle();
    void ClearText();
    void InsertText(const std::string& szText);

private:
    void CreateLines();
    void ListTitles();

    int m_curTitleindex = 0;
    int nLineCount = 0;
    bool bInit = false;
};

} // namespace prxm2
