/*
 * Fills one row of the preset list and handles the renaming of its preset. SetData stores the
 * row's order, which OnClickChangeName later uses to find the preset, so it must have run first. A
 * new name goes to KZPSquadPresets, marks the lineup as changed and refreshes the editor if that
 * preset is open in it.
 */
#include "club/squad/KZPCtrlItemSquad.h"

#include "club/cards/KZPCardManager.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {

void KZPCtrlItemSquad::SetData(int order, bool isEntries, const std::string& szName) {
    m_iSquadOrder = order;
    // Orders count from 0 and are shown from 1: order 0 reads "1", with the select label in
    // brackets after it when the row is the selected one.
    std::string number = Format("{0}", order + 1);
    if (isEntries)
        number += Format(" ({0})", KZPDataManager::GetString("label", "select"));
    m_lblNumber->SetText(number);
    m_sprFocus[0]->Show(!isEntries);
    m_sprFocus[1]->Show(isEntries);
    if (m_lblName)
        m_lblName->SetText(szName);
    m_inpName->SetValueQuietly(szName);

    // During a match only the squad that is playing can be chosen.
    const bool locked =
        KZPPanelManager::inst().GetCurPanel() == eKZPPanel::Live && order != KZPGlobal::State().m_squadSaved;
    // With preset 1 saved and the live panel open, rows 0 and 2 are locked and row 1 stays open.
    // The toggle and the button message below are disabled together, so neither way of choosing a
    // locked row is left.
    m_sprLock->Show(locked);
    m_sprPressed->Show(!locked);
    auto* toggle = GetObject().Get<Toggle>();
    if (toggle) {
        toggle->SetEnabled(!locked);
        toggle->SetValueQuietly(isEntries);
    }
    if (auto* message = GetObject().Get<KZPButtonMessage>()) {
        // The parameter tells the receiver which row was pressed, so it has to follow the order
        // whenever a row is filled again.
        message->parameter = order;
        message->SetEnabled(!locked);
    }
    if (auto* message = m_btnDelete->Get<KZPButtonMessage>())
        message->parameter = order;
    // The selected preset offers no delete button.
    m_btnDelete->Show(!isEntries);
}

void KZPCtrlItemSquad::OnClickChangeName() {
    const std::string name = m_inpName->Value();
    KZPSquadPresets& presets = KZPSquadPresets::inst();
    // An unchanged name stops here, so it does not mark the lineup as changed.
    if (name == presets.GetSquadName(m_iSquadOrder))
        return;
    // The preset file keeps presets apart with "/", which the name rule lets through.
    if (name.find('/') != std::string::npos) {
        Toasts::Post(KZPDataManager::GetClientMessage(1));
        // A refused name empties the input, while the preset keeps the name it had.
        m_inpName->SetValueQuietly("");
        return;
    }
    if (!KZPGlobal::IsValidString(name, /*isName*/ true, /*isCard*/ false)) {
        m_inpName->SetValueQuietly("");
        return;
    }
    presets.SetSquadName(m_iSquadOrder, name);
    KZPCardManager::inst().m_bChangedLineup = true;
    // The editor shows only the preset being edited, so renaming another one needs no refresh. It
    // may also not be found, hence the null test.
    if (m_iSquadOrder == KZPGlobal::State().m_squadCurEdit) {
        if (KZPCtrlPopupSquad* editor = KZPCtrlPopupSquad::Find())
            editor->OnUpdateSquad();
    }
}

ENGINE_COMPONENT(KZPCtrlItemSquad, KZPCtrl) {
    ENGINE_FIELDS(m_lblNumber, m_lblName, m_btnDelete, m_sprLock, m_sprPressed, m_inpName, m_sprFocus);
    ENGINE_HANDLERS(OnClickChangeName);
}

} // namespace prxm2
