/*
 * Builds a display card from the fields of a received item, with the name and shirt number taken
 * from the player table.
 */
#include "net/ReceivedCard.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"

namespace prxm2 {

void SetPlayerData(CPlayer& card, int nClubID, std::string_view nClubName, const CReceiveItem& cReceiveItem) {
    using enum eKZPMSGPlayer;
    using Item = eKZPMSGReceiveItem;
    constexpr int kReserveSlot = 1000;
    constexpr int kBonusGroups = 4;

    const KZPDataManager& data = KZPDataManager::inst();
    const int license = cReceiveItem.Int(Item::LicenseID);
    // Tested before the first write, so an unknown licence cannot leave a half-filled card.
    if (!data.m_mapPlayer.contains(license))
        return;
    card.SetPlainCard(nClubName);
    card.Set(ID, KZPGlobal::iEmptyPlayerID);
    card.Set(ClubID, nClubID);
    card.Set(License, license);
    card.Set(Grade, cReceiveItem.Text(Item::Grade));
    card.Set(Name, data.GetPlayerName(license, eNameType::display));
    card.Set(No, data.GetPlayer(license).iNo);
    // Relies on the four group fields being consecutive in both enums: group 2 copies Attack + 2
    // to BaseAttack + 2.
    for (int group = 0; group < kBonusGroups; ++group)
        card.Set(BaseAttack + group, cReceiveItem.Text(Item::Attack + group));
    card.Set(Formation, kReserveSlot);
}

} // namespace prxm2
