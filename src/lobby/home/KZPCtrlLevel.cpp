/*
 * Fills the club plate from KZPClubManager: the name takes the emblem's background colour, m_sprBG
 * takes its symbol colour, and the emblem is drawn from the same value. UpdateControl runs all of
 * it again, so a changed name or emblem shows then.
 */
#include "lobby/home/KZPCtrlLevel.h"

#include "club/KZPClubManager.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "growth/emblem/KZPEmblemManager.h"

namespace prxm2 {

void KZPCtrlLevel::SetControl() {
    const KZPClubManager& club = KZPClubManager::inst();
    const auto emblem = club.GetEmblem();
    m_lblClubName->color =
        Utils::HexToColor(KZPEmblemManager::GetEmblemParam(emblem, KZPEmblemManager::kBackground, 0));
    m_sprBG->color =
        Utils::HexToColor(KZPEmblemManager::GetEmblemParam(emblem, KZPEmblemManager::kSymbolColor, 0));
    m_lblClubName->SetText(club.GetClubSTR(eKZPMSGClubInfo::Name));
    m_ctrlEmblem->SetEmblem(emblem, 0);
}

ENGINE_COMPONENT(KZPCtrlLevel, KZPCtrl) {
    ENGINE_FIELDS(m_lblClubName, m_sprBG, m_ctrlEmblem);
}

} // namespace prxm2
