/*
 * Lists the languages and applies the one chosen. UpdateControl builds the rows with the current
 * language first and already selected; a click merely notes a choice, and OnClickApply stores it,
 * writes the option file and closes the popup.
 */
#include "lobby/options/KZPCtrlPopupLanguage.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {

void KZPCtrlPopupLanguage::UpdateControl() {
    OpenPopup();
    m_iCurNation = static_cast<int>(KZPDataManager::GetCurrentLang());
    m_ctrlView->BeginAdd();
    // The current language gets its row even if it is not among those offered, and the loop skips
    // it so that it is not listed twice.
    AddRow(m_iCurNation).Require<Toggle>().SetValue(true);
    for (int language = 0; language <= static_cast<int>(eDataString::LAS); ++language) {
        if (language != m_iCurNation && KZPDataManager::m_strLangList[language].offered)
            AddRow(language);
    }
    m_ctrlView->EndAdd();
    // Selecting the current language makes Apply usable at once and replaces a choice left from an
    // earlier opening.
    OnClickLanguage(m_iCurNation);
}

Object& KZPCtrlPopupLanguage::AddRow(int language) {
    Object& row = m_ctrlView->Adding(*m_prefItem);
    // The current language is named 0 and the others their number plus one, so no other row can
    // share the 0. With language 3 current the names are 0 for it, 1 to 3 for languages 0 to 2,
    // and 5 for language 4.
    row.SetName(std::to_string(language == m_iCurNation ? 0 : language + 1));
    // The handler is given by name, so renaming the method means changing this string too.
    row.Require<Button>().click.Add(GetObject(), "OnClickLanguage", language);
    row.FindDescendant("sprFlag")->Require<Sprite>().SetSprite(KZPDataManager::m_strLangList[language].flag);
    row.FindDescendant("lblTitle")
        ->Require<Label>()
        .SetText(KZPDataManager::GetLanguageName(static_cast<eDataString>(language)));
    return row;
}

// The login screen waits for the choice, and would stay empty without one.
void KZPCtrlPopupLanguage::OnBackKey() {
    if (!KZPPanelManager::inst().IsVaildPanel(eKZPPanel::Login))
        ClosePopup();
}

void KZPCtrlPopupLanguage::OnClickLanguage(int idx) {
    m_iSelectedNation = idx;
    m_btnSelect->SetEnabled(true);
}

void KZPCtrlPopupLanguage::OnClickApply() {
    // Still -1 if nothing has been selected yet.
    if (m_iSelectedNation < 0)
        return;
    KZPDataManager::SetCurrentLang(static_cast<eDataString>(m_iSelectedNation));
    KZPDataManager::inst().WriteOptionFile();
    ClosePopup();
    m_bChanged = true;
}

ENGINE_COMPONENT(KZPCtrlPopupLanguage, KZPCtrl) {
    ENGINE_FIELDS(m_prefItem, m_btnSelect, m_ctrlView);
    ENGINE_HANDLERS(OnClickLanguage, OnClickApply);
}

} // namespace prxm2
