/*
 * Spreads one player's record over the parts of a detail page. Both SetDetailData overloads end in
 * Fill, which passes over each part that the page does not have.
 */
#include "club/player/KZPCtrlPlayerDetail.h"

#include "club/KZPClubManager.h"
#include "club/ability/KZPAbilityGraph.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/player/KZPCtrlPlayerInfo.h"
#include "club/player/PlayerPages.h"
#include "club/player/PlayerPreview.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

/// The part that another floor puts on that object, or null until it has.
template <typename Part>
Part* Find(const Ref<Object>& holder) {
    // Looked up at every call instead of being kept, since the part may be added after the page
    // was first filled.
    return holder ? holder->Get<Part>() : nullptr;
}

} // namespace

void KZPCtrlPlayerDetail::SetDetailData(const KZPCtrlCard& ctrlPlayer) {
    Show();
    const KZPClubManager& club = KZPClubManager::inst();
    const int index = ctrlPlayer.GetIndex();
    // A card that is bound to nobody has the index -1. The page is then shown, but keeps what it
    // held before.
    if (index >= 0 && index < club.m_cMyPlayerList->nCount())
        Fill(*club.GetPlayerbyIndex(index), ctrlPlayer.m_iBackNumber, ctrlPlayer.IsLineup());
}

void KZPCtrlPlayerDetail::SetDetailData(const CPlayer& player) {
    // Without a card there is neither a back number, hence 0, nor a place in the lineup to pass
    // on.
    Fill(player, 0, false);
}

void KZPCtrlPlayerDetail::Fill(const CPlayer& player, int backNumber, bool isLineup) {
    if (m_ctrlProfile) {
        m_ctrlProfile->SetPlayerProfile(player);
        m_ctrlProfile->SetPlayerAbility(player);
        m_ctrlProfile->SetPlayerHistory(player);
    }
    if (m_ctrlAbilityGraph)
        m_ctrlAbilityGraph->SetPersonalAbility(player);
    if (auto* training = Find<TrainingSlots>(m_ctrlTraining))
        training->SetPlayerTraining(player, isLineup);
    if (auto* engrave = Find<EngraveSlots>(m_ctrlEngrave))
        engrave->SetPlayerEngrave(player);
    if (PlayerPreview* preview = Preview())
        preview->ReadyPlayer(player.Int(eKZPMSGPlayer::License), backNumber);
    // With false, the card's main ability includes the club-wide bonuses.
    if (m_ctrlDetailCard)
        m_ctrlDetailCard->SetPlayerData(player, false);
}

PlayerPreview* KZPCtrlPlayerDetail::Preview() const {
    return Find<PlayerPreview>(m_ctrlPreview);
}

ENGINE_COMPONENT(KZPCtrlPlayerDetail, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlPreview, m_ctrlProfile, m_ctrlTraining, m_ctrlEngrave, m_ctrlDetailCard,
                  m_ctrlAbilityGraph);
}

} // namespace prxm2
