/*
 * Shows a ranking of players for one of two modes, counted by goals or assists. SetPopup and
 * OnClickTab only store the choice and send a request; the popup opens when the reply reaches
 * OnSetList. The rows then read the stored mode and tab to pick which count to show, so both have
 * to be set before the reply comes.
 */
#include "match/ranking/KZPCtrlPopupPlayerRank.h"

#include <array>

#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Reflect.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {
namespace {

struct sCounted {
    eKZPMSGPlayer field;
    const char* word;
};

/// What a row counts, by mode and then by tab.
constexpr std::array<std::array<sCounted, 2>, 2> kCounted{{
    {{{eKZPMSGPlayer::NimbraLeagueSeasonGoal, "goals"}, {eKZPMSGPlayer::NimbraLeagueSeasonAssist, "assist"}}},
    {{{eKZPMSGPlayer::WorldRankingSeasonGoal, "goals"}, {eKZPMSGPlayer::WorldRankingSeasonAssist, "assist"}}},
}};

} // namespace

void KZPCtrlPopupPlayerRank::SetPopup(int iLeagueType) {
    // Any value other than kWorldRanking becomes kLeague, so the title, the request and the rows
    // agree on the mode.
    m_iLeagueType = iLeagueType == kWorldRanking ? kWorldRanking : kLeague;
    m_iCurrentMainTab = 0;
    m_lblTitle->SetText(KZPDataManager::GetString(
        "label", m_iLeagueType == kWorldRanking ? "playerRankWorldranking" : "playerRankNimbralegaue"));
    // Goes through the tab handler so that the first list is requested the same way as later ones.
    OnClickTab(0);
}

void KZPCtrlPopupPlayerRank::OnClickTab(int idx) {
    m_iCurrentMainTab = idx == 1 ? 1 : 0;
    if (m_iLeagueType == kWorldRanking)
        KZPWebServer::inst().RequestWorldRankingPlayerRecordList(m_iCurrentMainTab);
    else
        KZPWebServer::inst().RequestNimbraLeaguePlayerRecordList(m_iCurrentMainTab);
}

void KZPCtrlPopupPlayerRank::OnSetList(const CPlayerRecordList& cPlayerRecordList) {
    // This runs for each reply, also after a tab change while the popup is open.
    OpenPopup();
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    int position = 0;
    for (const auto& record : cPlayerRecordList) {
        // The card and the row read a CPlayer, so each record is first loaded into one.
        CPlayer player;
        player.SetPlayerRecord(*record);
        Object& row = m_ctrlView->Adding(*m_prefab);
        row.SetName(player.Text(eKZPMSGPlayer::ID));
        // The place comes from the order of the list, with no sorting here: the first record
        // passes 0 and shows "1".
        row.Require<KZPCtrlItemPlayerRank>().SetData(player, position++, m_iLeagueType, m_iCurrentMainTab);
    }
    m_ctrlView->EndAdd();
    m_ctrlView->RefreshAllItem();
    m_trmNotRecord->Show(m_ctrlView->GetVisibleChildCount() == 0);
}

void KZPCtrlPopupPlayerRank::OnClickExit() {
    KZPPanel::InitToggle(kTabGroup);
    ClosePopup();
}

void KZPCtrlPopupPlayerRank::OnCreate() {
    m_prefab->Hide();
}

void KZPCtrlItemPlayerRank::SetData(const CPlayer& data, int rank, int leaugeType, int rankType) {
    // Anything but 1 is taken as 0, so at() stays within the two by two table.
    const sCounted& counted = kCounted.at(leaugeType == 1 ? 1 : 0).at(rankType == 1 ? 1 : 0);
    m_ctrlPlayer->SetPlayerData(data, false);
    m_lblRank->SetText(std::to_string(rank + 1));
    // A club name can hold a line break as two written characters or as a real one; both go, to
    // keep the name on one line.
    m_lblClubName->SetText(ReplaceAll(ReplaceAll(data.Text(eKZPMSGPlayer::ClubName), "\\n", ""), "\n", ""));
    m_lblPoint->SetText(
        Format("{0} {1}", data.Text(counted.field), KZPDataManager::GetString("label", counted.word)));
}

ENGINE_COMPONENT(KZPCtrlPopupPlayerRank, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_prefab, m_lblTitle, m_trmNotRecord);
    ENGINE_HANDLERS(OnClickTab, OnClickExit);
}

ENGINE_COMPONENT(KZPCtrlItemPlayerRank, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlPlayer, m_lblRank, m_lblPoint, m_lblClubName);
}

} // namespace prxm2
