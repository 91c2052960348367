/*
 * Lists the home side's players with their cards and the rating that the engine gives each.
 * SetRating empties the list first, so without a match it stays bare; otherwise it adds the rows
 * as one batch and refreshes the list after the batch is closed.
 */
#include "match/result/KZPCtrlRating.h"

#include "club/KZPClubManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/teams/KZPLiveTeam.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {
namespace {

constexpr int kLastSquadSlot = 998; ///< later ones are at a camp or in the reserve

} // namespace

void KZPCtrlRating::SetRating(bool hasMatch) {
    Show();
    m_ctrlView->DeleteAllItem();
    if (!hasMatch)
        return;
    const Players& players = KZPLiveTeam::inst().GetTeamInfo(eTeam::Home).listPlayer;
    m_ctrlView->BeginAdd();
    for (int index = 0; index < static_cast<int>(players.size()); ++index) {
        const CPlayer& player = *players[index];
        // Slot 998 still gets a row, 999 does not.
        if (player.Int(eKZPMSGPlayer::Formation) > kLastSquadSlot)
            continue;
        const int playerID = player.Int(eKZPMSGPlayer::ID);
        Object& row = m_ctrlView->Adding(*m_prefItem);
        row.SetName(std::to_string(playerID));
        for (KZPCtrlCard* card : row.GetAllBelow<KZPCtrlCard>(true)) {
            card->SetRolePosition(KZPClubManager::inst().GetMyPlayerRollPos(playerID));
            card->SetPlayerData(player, false);
        }
        sPlayerData final;
        // The engine is asked by the player's place in listPlayer, not by his id. Skipped players
        // must therefore still count in the index, or the rows after them would show another
        // player's rating.
        KZPLiveMarshalling::Interface_GetPRDataFinal(index, final);
        if (Object* rating = row.FindDescendant("lblRating"))
            rating->Require<Label>().SetText(
                Format("{0} : {1}", KZPDataManager::GetString("label", "rating"), final.playerPoint));
    }
    m_ctrlView->EndAdd();
    m_ctrlView->RefreshAllItem();
}

ENGINE_COMPONENT(KZPCtrlRating, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_prefItem);
}

} // namespace prxm2
