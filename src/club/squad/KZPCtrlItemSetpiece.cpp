/*
 * Shows who holds a set-piece role, and decides which positions may hold it. A row is in one of
 * two states: SetData fills it with a player, and Clear returns it to the automatic setting with
 * playerID 0.
 */
#include "club/squad/KZPCtrlItemSetpiece.h"

#include "club/SquadEnums.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

// The captain may be anybody, even the goalkeeper. The default covers the roles not named here,
// which are open to all but the goalkeeper.
bool CanHoldRole(eKZPRolePos role, eKZPPosition position) {
    using enum eKZPRolePos;
    switch (role) {
    case Captain: return true;
    case Striker: return position == eKZPPosition::MF || position == eKZPPosition::FW;
    case PlayMaker: return position == eKZPPosition::MF;
    default: return position != eKZPPosition::GK;
    }
}

void KZPCtrlItemSetpiece::SetData(int index, const CPlayer& player) {
    using Field = eKZPMSGPlayer;
    playerID = player.Int(Field::ID);
    m_lblName->SetText(KZPGlobal::GetRealPlayerName(player.Text(Field::Name), player.Int(Field::License)));
    // Clear hides the button, so it has to be shown again here. The test below relies on the three
    // fixed roles having the lowest numbers: the first index that can be deleted is the one after
    // PlayMaker.
    m_btnDelete->Show();
    // The captain, the striker and the playmaker are always somebody.
    m_btnDelete->SetEnabled(index > static_cast<int>(eKZPRolePos::PlayMaker));
}

void KZPCtrlItemSetpiece::Clear() {
    playerID = 0;
    m_btnDelete->Hide();
    m_lblName->SetText(Format("[898989DE]{0}[-]", KZPDataManager::GetString("label", "autoSetting")));
}

// A row without a toggle counts as off.
bool KZPCtrlItemSetpiece::IsOn() const {
    const auto* toggle = GetObject().Get<Toggle>();
    return toggle && toggle->Value();
}

void KZPCtrlItemSetpiece::TurnOff() const {
    if (auto* toggle = GetObject().Get<Toggle>())
        toggle->SetValueQuietly(false);
}

ENGINE_COMPONENT(KZPCtrlItemSetpiece, KZPCtrl) {
    ENGINE_FIELDS(m_lblName, m_btnDelete);
}

} // namespace prxm2
