/*
 * Asks for confirmation before a match and reports the answer to a receiver. SetGameStart fills
 * the widgets, sets the result to Wait and starts OnPopup, which sleeps until a button has written
 * another result. The click handlers for OK and Cancel send nothing themselves: OnPopup sends the
 * message, and OnFixedStep then closes the popup. The squad and kit buttons leave the result at
 * Wait, so the question stays open while they work.
 */
#include "match/start/KZPCtrlPopupGameStart.h"

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "growth/kit/KZPUniformManager.h"
#include "match/start/KZPCtrlAuto.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

std::string Label(std::string_view key) {
    return KZPDataManager::GetString("label", key);
}

/// The modes that play without the condition penalty.
bool IgnoresCondition(eKZPMatchType eType) {
    return eType == eKZPMatchType::Friendly || eType == eKZPMatchType::Arcade ||
           eType == eKZPMatchType::AMatch;
}

} // namespace

void KZPCtrlPopupGameStart::SetGameStart(int handle, Object* receiver, eKZPMatchType eType, int needMP,
                                         int needCP, std::string szDesc, std::string szIconName) {
    m_objRecive = receiver;
    m_handle = handle;
    // Must be reset before OnPopup starts, or the answer to the previous question would be
    // delivered at once.
    m_eResult = ePopupResult::Wait;
    m_lblDesc->SetText(szDesc);
    m_lblTitle->SetText(Label("gameTitle1"));
    m_sprIcon->SetSprite(szIconName);

    // The texts and icons of an ordinary match are written first, and the branches below replace
    // what differs. This also clears what an earlier call for another mode left behind, such as
    // the kit view that a tournament hides.
    m_lblMP->SetText(Format(Label("needMP"), needMP));
    m_sprItemIcon->SetSprite("icon_item_CP");
    m_lblCP->SetText(Format(Label("needCP"), needCP));
    m_lblButtonText->SetText(Label("matchStart"));
    m_trmUniform->Show();

    if (IgnoresCondition(eType)) {
        m_lblCP->SetText(Label("notEffected"));
    } else if (eType == eKZPMatchType::Tournament) {
        m_lblTitle->SetText(Label("gameTitle2"));
        m_lblButtonText->SetText(Label("application"));
        m_trmUniform->Hide();
        // A needCP of 500 gives the SP icon with 500, and a needCP of 0 gives the tournament coin
        // with 1.
        m_sprItemIcon->SetSprite(needCP != 0 ? "icon_item_SP" : "icon_item_tourCoin");
        // Without a fee in SP the entry costs one tournament ticket.
        m_lblCP->SetText(Format("{0:n0}", needCP != 0 ? needCP : 1));
    }

    const KZPClubManager& club = KZPClubManager::inst();
    // A working copy of the club's kits: the change button swaps entries here and sends the result
    // to the server.
    for (const eUniformPos pos : {eUniformPos::Home, eUniformPos::Away, eUniformPos::GK})
        m_iCurPartID[Index(pos)] = club.GetUniformID(pos);
    _UpdateData();
    OpenPopup();
    // Ends the wait of an earlier question, so that one click cannot be answered by two routines.
    StopRoutines("OnPopup");
    StartRoutine(OnPopup(handle), "OnPopup");
}

void KZPCtrlPopupGameStart::OnClickCancel() {
    KZPCtrlAuto::SetAutoEnable(false);
    m_eResult = ePopupResult::Cancel;
}

void KZPCtrlPopupGameStart::OnClickSquad() {
    // A second click replaces the earlier wait for the editor.
    StopRoutines("OnPopupSquad");
    StartRoutine(OnPopupSquad(), "OnPopupSquad");
}

void KZPCtrlPopupGameStart::OnClickUniformChange() {
    // The swap is drawn before the request goes out, without waiting for a reply. The keeper's kit
    // keeps its place.
    std::swap(m_iCurPartID[Index(eUniformPos::Home)], m_iCurPartID[Index(eUniformPos::Away)]);
    _UpdateData();
    const auto [home, away, keeper] = m_iCurPartID;
    KZPWebServer::inst().RequestChangeUniform(
        ParseInt(KZPUniformManager::MakeUniformParam(home, away, keeper)));
}

void KZPCtrlPopupGameStart::_UpdateData() {
    m_sprUniform[0]->SetSprite(Format("Uniform{0}", m_iCurPartID[Index(eUniformPos::Home)]));
    m_sprUniform[1]->SetSprite(Format("Uniform{0}", m_iCurPartID[Index(eUniformPos::Away)]));
    // The preset being edited falls back to the saved one, so the popup names the saved squad.
    // Presets count from 0 and are shown from 1: preset 0 reads as 1.
    KZPGlobal::State().m_squadCurEdit = KZPGlobal::State().m_squadSaved;
    const int preset = KZPGlobal::State().m_squadCurEdit;
    m_lblSqaud[0]->SetText(Format("{0}", preset + 1));
    m_lblSqaud[1]->SetText(KZPSquadPresets::inst().GetSquadName(preset));
    m_lblSqaud[2]->SetText(Format("{0}", KZPGlobal::GetSqaudAbility()));
}

Routine KZPCtrlPopupGameStart::OnPopup(int handle) {
    co_await Until([this] { return m_eResult != ePopupResult::Wait; });
    // With no receiver the answer is dropped, but the popup still closes, because OnFixedStep
    // looks at the result alone.
    if (m_eResult == ePopupResult::OK && m_objRecive)
        m_objRecive->SendMessage("OnPopupOK", handle, Receiver::Required);
    else if (m_eResult == ePopupResult::Cancel && m_objRecive)
        m_objRecive->SendMessage("OnPopupCancel", handle);
}

Routine KZPCtrlPopupGameStart::OnPopupSquad() {
    auto& editor = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupSquad>(eCtrl::PopupSquad);
    editor.SetPopup(2);
    // The editor may have saved another preset, so the squad texts are read again once it has
    // closed.
    co_await Until([&editor] { return !editor.IsShown(); });
    _UpdateData();
}

// Closing stops the routine, so it waits for this step, which comes after the answer has been sent.
void KZPCtrlPopupGameStart::OnFixedStep() {
    if (IsShown() && m_eResult != ePopupResult::Wait)
        ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupGameStart, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_lblDesc, m_sprIcon, m_lblMP, m_lblCP, m_sprItemIcon, m_lblButtonText,
                  m_trmUniform, m_sprUniform, m_lblSqaud);
    ENGINE_HANDLERS(OnClickOK, OnClickCancel, OnClickSquad, OnClickUniformChange);
}

} // namespace prxm2
