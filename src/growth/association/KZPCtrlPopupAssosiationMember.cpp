/*
 * Runs the two popups in which a member donates or hands over a role. Each SetPopup fills the
 * labels, opens the popup, resets its toggles and then sets the starting choice. The donation
 * checks the club's money on each choice, while the mandate asks for a confirm on Apply.
 */
#include "growth/association/KZPCtrlPopupAssosiationMember.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

void KZPCtrlPopupAssosiationDonation::SetPopup() {
    const std::string contribute = KZPDataManager::GetString("label", "contribute");
    const std::string tickets = KZPDataManager::GetString("item", "AutoMatch");
    for (size_t choice = 0; choice < m_lblChoice.size(); ++choice) {
        const AssociationRules::sDonation& donation = AssociationRules::kDonations[choice];
        m_lblChoice[choice]->SetText(Format("> {0} ▲{1}, {2} x{3}", contribute, donation.contribution,
                                            tickets, donation.autoMatchTickets));
        // With right alignment the currency comes first; the arguments keep their order and only
        // the placeholders swap.
        const char* price = KZPDataManager::IsAlignRight() ? "{1} {0:n0}" : "{0:n0} {1}";
        m_lblPrice[choice]->SetText(Format(price, donation.price, donation.paidInGP ? "GP" : "SP"));
    }
    OpenPopup();
    KZPPanel::InitToggle(kToggleGroup);
    // Selects the first donation and checks its price at once.
    OnClickType(1);
}

void KZPCtrlPopupAssosiationDonation::OnClickType(int idx) {
    m_iChoice = idx;
    m_btnDonate->SetEnabled(true);
    // Choices count from 1, so choice 3 reads kDonations[2], which needs 100 GP; 0 has no price to
    // check, and OnClickDonate ignores it.
    if (idx < 1 || idx > static_cast<int>(AssociationRules::kDonations.size()))
        return;
    const AssociationRules::sDonation& donation = AssociationRules::kDonations[idx - 1];
    const KZPClubManager& club = KZPClubManager::inst();
    const int money = donation.paidInGP ? club.GetGP() : club.GetSP();
    m_btnDonate->SetEnabled(money >= donation.price);
}

void KZPCtrlPopupAssosiationDonation::OnClickDonate() {
    if (m_iChoice != 0)
        OnClickExit();
}

void KZPCtrlPopupAssosiationMandate::SetPopup(int target, const std::string& name) {
    m_iTarget = target;
    m_szName = name;
    m_lblName->SetText(name);
    OpenPopup();
    KZPPanel::InitToggle(kToggleGroup);
    // Sub-leader is the starting choice, so Apply works without a click on the toggles.
    m_iChoice = 1;
}

void KZPCtrlPopupAssosiationMandate::OnClickApply() {
    if (m_iChoice == 0)
        return;
    const std::string role = KZPDataManager::GetString("label", m_iChoice == 2 ? "leader" : "subLeader");
    // This popup stays open behind the confirm, whose answer comes back to OnPopupOK or
    // OnPopupCancel; both close it.
    KZPCtrlManager::inst().ActivePopup(
        m_iChoice, &GetObject(), ePopupType::Confirm,
        Format(KZPDataManager::GetPopupMessage("assosiationMandate"), m_szName, role));
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationDonation, KZPCtrlPopup) {
    ENGINE_FIELDS(m_lblChoice, m_lblPrice, m_btnDonate);
    ENGINE_HANDLERS(OnClickType, OnClickDonate);
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationMandate, KZPCtrlPopup) {
    ENGINE_FIELDS(m_lblName);
    ENGINE_HANDLERS(OnClickType, OnClickApply, OnPopupOK, OnPopupCancel);
}

} // namespace prxm2
