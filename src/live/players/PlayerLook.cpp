/*
 * Resolves a licence to its player row and then, by the player's name, to a look row, and builds a
 * plain look when either step finds nothing.
 */
#include "live/players/PlayerLook.h"

#include "core/KZPDataManager.h"

namespace prxm2 {

sDataPlayerCustomize LookOf(int licence) {
    const KZPDataManager& data = KZPDataManager::inst();
    const sDataPlayer* player = data.m_mapPlayer.Find(licence);
    if (player) {
        if (const sDataPlayerCustomize* row = data.m_mapPlayerCustomize.Find(player->szName))
            return *row;
    }
    sDataPlayerCustomize look;
    // Empty when the licence itself is unknown.
    look.szName = player ? player->szName : "";
    look.szBodyType = "0";
    look.szBodyOpt = "#FFFFFFFF";
    look.szHairOpt = "#FFFFFFFF";
    look.fHairOpt2 = 0.3f;
    look.fHairOpt3 = 0.15f;
    look.szEtc = "0";
    return look;
}

} // namespace prxm2
