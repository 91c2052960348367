#pragma once

#include "club/KZPClubManager.h"

namespace prxm2 {

/// A card without any bonus, of the table's first footballer in that position.
inline std::shared_ptr<CPlayer> MakeCard(eKZPPosition position, int slot = 0, int id = 1) {
    const auto& table = KZPDataManager::inst().m_mapPlayer.Rows();
    const auto row = std::ranges::find(table, static_cast<int>(position), &sDataPlayer::iPosition);
    const auto card = std::make_shared<CPlayer>();
    card->Set(eKZPMSGPlayer::ID, id);
    card->Set(eKZPMSGPlayer::License, row->iLicenseID);
    card->Set(eKZPMSGPlayer::Formation, slot);
    return card;
}

} // namespace prxm2
