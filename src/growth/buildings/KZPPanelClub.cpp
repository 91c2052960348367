/*
 * Shows the club's details and keeps one row for each valid building in the list. OnUpdatePanel
 * redraws the details from KZPClubManager and then the rows, while UpdateBuilding can also be
 * called by itself. It goes over the list twice, since the level cap and construction flag shared
 * by the rows must be known before the first row is drawn. The edit buttons only open popups.
 */
#include "growth/buildings/KZPPanelClub.h"

#include "club/KZPClubManager.h"
#include "engine/scene/Reflect.h"
#include "growth/buildings/KZPCtrlItemUpgrade.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "growth/kit/KZPUniformManager.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

void KZPPanelClub::OnUpdatePanel() {
    using Field = eKZPMSGClubInfo;
    const KZPClubManager& club = KZPClubManager::inst();
    m_lblClubName->SetText(club.GetClubSTR(Field::Name));
    m_lblCreateDay->SetText(club.GetClubSTR(Field::CreateTime));
    m_lblNation->SetText(club.GetClubNation());
    m_btnChangeName->GetObject().Show(club.GetChangeClubNameFlag() == 1);
    m_ctrlMyEmblem->SetEmblem(club.GetEmblem(), 0);
    m_ctrlMyUniform->SetSprite(KZPUniformManager::KitSprite(club.GetUniformID(eUniformPos::Home)));
    UpdateBuilding(true);
}

// Texts are looked up when they are drawn, so a new language needs a full redraw.
void KZPPanelClub::OnLanguageChanged() {
    if (IsShown())
        OnUpdatePanel();
}

void KZPPanelClub::UpdateBuilding(bool bSort) {
    using enum eKZPMSGBuilding;
    const auto& buildings = KZPClubManager::inst().cBuildingList;
    // Null means no list has come yet, and any rows stay untouched. An empty list is not null: it
    // hides the waiting object and draws nothing.
    m_objWaiting->Show(buildings == nullptr);
    if (!buildings)
        return;
    // The loop below only ever sets the flag, so it has to be cleared first.
    KZPCtrlItemUpgrade::m_isUpgrading = false;
    for (const auto& building : *buildings) {
        if (building->Int(ID) == 1)
            KZPCtrlItemUpgrade::m_limitLevel = building->Int(Level);
        // A finished building that is not yet completed has Build 1 and BuildCool 0. It still
        // counts, so OnClickUpgrade refuses another upgrade until it is completed.
        if (building->Int(Build) == 1 || building->Int(BuildCool) > 0)
            KZPCtrlItemUpgrade::m_isUpgrading = true;
    }
    // A row is named after its building, so a list with rows missing or out of order still finds its own.
    for (const auto& building : *buildings) {
        const int index = building->Int(ID) - 1;
        // An id outside 1 to 7 is skipped here, because SetUpgradeInfo would throw on it and the
        // rows after it would not be drawn.
        if (index < 0 || index >= KZPCtrlItemUpgrade::kBuildingCount)
            continue;
        Object* row = m_ctrlViewUpgrade->GetListItem(index);
        if (!row)
            row = &m_ctrlViewUpgrade->AddItem(*m_prefUpgrade);
        row->Require<KZPCtrlItemUpgrade>().SetUpgradeInfo(*building);
    }
    if (bSort)
        KZPGridController::ArrangeGrid(m_ctrlViewUpgrade->m_grid, true);
    else
        m_ctrlViewUpgrade->RefreshAllItem();
}

void KZPPanelClub::OnClickChangeClubName() {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupChangeClubName).SetPopup();
}

void KZPPanelClub::OnClickEmblemEdit() {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupEmblem).SetPopup();
}

void KZPPanelClub::OnClickUniformEdit() {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupUniform).SetPopup();
}

ENGINE_COMPONENT(KZPPanelClub, KZPPanel) {
    ENGINE_FIELDS(m_lblClubName, m_lblCreateDay, m_lblNation, m_btnChangeName, m_ctrlMyEmblem,
                  m_ctrlMyUniform, m_ctrlViewUpgrade, m_prefUpgrade, m_objWaiting);
    ENGINE_HANDLERS(OnClickChangeClubName, OnClickEmblemEdit, OnClickUniformEdit, OnLanguageChanged);
}

} // namespace prxm2
