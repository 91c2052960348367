/*
 * Shows a bingo event: a field of player cards, the finished lines, the reward rows and the time
 * left. SetPlayerList redraws the pane once the info, the squares and the line list are all
 * present. Finished lines are worked out here from the squares, while claimed lines come from the
 * line list; comparing the two counts drives the reward button and IsNewReward. A claim goes to
 * the server, and the button is judged again at the next SetPlayerList.
 */
#include "lobby/events/KZPCtrlEventBingo.h"

#include <algorithm>

#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/tables/BalanceTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "lobby/events/EventCountdown.h"
#include "lobby/events/KZPCtrlItemEventBingoReward.h"
#include "net/KZPWebServer.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

std::array<bool, KZPCtrlEventBingo::kLines>
KZPCtrlEventBingo::CompleteLines(const CBingoPlayerList& players) {
    std::array<int, kLines> counts{};
    for (int cell = 0; cell < std::min(players.nCount(), kCells); ++cell) {
        if (players[cell]->Int(eKZPMSGBingoPlayer::Complete) != 1)
            continue;
        // Each finished square adds one to every line that holds it. Five make a line complete, so
        // a line with four finished squares stays false.
        for (int line = 0; line < kLines; ++line)
            counts[line] += std::ranges::count(KZPGlobal::m_bingoLineComplete[line], cell);
    }
    std::array<bool, kLines> complete{};
    for (int line = 0; line < kLines; ++line)
        complete[line] = counts[line] >= 5;
    return complete;
}

KZPCtrlEventBingo::Count KZPCtrlEventBingo::CountLines(const CBingoPlayerList& players,
                                                       const CBingoLineList& lines) {
    const auto complete = CompleteLines(players);
    return {.completed = static_cast<int>(std::ranges::count(complete, true)),
            .claimed = static_cast<int>(std::ranges::count_if(
                lines, [](const auto& line) { return line->Int(eKZPMSGBingoLine::Complete) == 1; }))};
}

void KZPCtrlEventBingo::BuildCards() {
    // The cards are built only once, from the first list; later updates change just the done marks
    // and what is visible.
    if (std::exchange(bListInit, true))
        return;
    const KZPDataManager& data = KZPDataManager::inst();
    for (int cell = 0; cell < std::min(m_cBingoPlayerList->nCount(), kCells); ++cell) {
        const auto& square = (*m_cBingoPlayerList)[cell];
        KZPCtrlCard& card = *m_ctrlField[cell];
        card.SetPlayerData(data.GetPlayer(square->Int(eKZPMSGBingoPlayer::License)));
        card.SetRolePosition(eKZPRolePos::None);
        if (card.m_lblMainStat) {
            // Read under the record's name, so that a spoilt value names the reply that it came from.
            const float stats =
                square->Named([&] { return ParseFloat(square->Text(eKZPMSGBingoPlayer::Stats)); });
            card.m_lblMainStat->SetText(Format("{0:0.#}", stats));
        }
    }
}

void KZPCtrlEventBingo::SetPlayerList(double lastUpdate) {
    if (!m_cBingoInfo || !m_cBingoPlayerList || !m_cBingoLineList)
        return;
    // The time since the last update is taken off: lastUpdate 100, now 130 and EventCool 3600 give
    // 3570.
    m_fCool = static_cast<float>(lastUpdate - Time::Now() + m_cBingoInfo->Int(eKZPMSGBingoInfo::EventCool));
    if (GetObject().IsShown()) {
        // Two running countdowns would each subtract the frame time from m_fCool and run it down
        // twice as fast, so the old one is stopped first.
        StopRoutines("OnCalcReamain");
        StartRoutine(OnCalcReamain(), "OnCalcReamain");
    }
    BuildCards();

    const int cells = std::min(m_cBingoPlayerList->nCount(), kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        m_ctrlField[cell]->GetObject().Show(cell < cells);
        // The range test must stand first, as a short list has no square at this place.
        m_objDone[cell]->Show(cell < cells &&
                              (*m_cBingoPlayerList)[cell]->Int(eKZPMSGBingoPlayer::Complete) == 1);
    }
    const auto complete = CompleteLines(*m_cBingoPlayerList);
    for (int line = 0; line < kLines; ++line)
        m_objLines[line]->Show(complete[line]);

    const auto& rewards = KZPDataManager::inst().m_mapEventBingo;
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    for (int line = 0; line < m_cBingoLineList->nCount(); ++line) {
        // The line's place in the list is the key to its reward; a line without an entry gets no
        // row.
        const sDataEventBingo_Reward* reward = rewards.Find(line);
        if (!reward)
            continue;
        auto& row = m_ctrlView->Adding<KZPCtrlItemEventBingoReward>(*m_pfItem, line);
        row.SetRewardList(*reward, (*m_cBingoLineList)[line]->Int(eKZPMSGBingoLine::Complete) == 1);
        row.GetObject().Show();
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);

    const Count count = CountLines(*m_cBingoPlayerList, *m_cBingoLineList);
    m_btnReward->SetEnabled(count.claimed < count.completed);
    // The label names the next line to claim: with 2 claimed it shows 3, and the minimum holds it
    // at kLines when all are claimed.
    m_lblCompleteCount->SetText(Format(
        "[{0}] {1}",
        Format(KZPDataManager::GetString("label", "bingoLineComp"), std::min(kLines, count.claimed + 1)),
        KZPDataManager::GetString("label", "getReward")));
}

// Makes the same comparison as the reward button, but answers false until both lists have arrived.
bool KZPCtrlEventBingo::IsNewReward() const {
    if (!m_cBingoPlayerList || !m_cBingoLineList)
        return false;
    const Count count = CountLines(*m_cBingoPlayerList, *m_cBingoLineList);
    return count.claimed < count.completed;
}

void KZPCtrlEventBingo::OnClickGetReward() {
    // Disabled at once, so a second click cannot ask again before SetPlayerList has judged the
    // counts anew.
    m_btnReward->SetEnabled(false);
    KZPWebServer::inst().RequestBingoLineComplete();
}

Routine KZPCtrlEventBingo::OnCalcReamain() {
    return CountDown(&m_fCool, m_lblRemainTime);
}

ENGINE_COMPONENT(KZPCtrlEventBingo, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlField, m_objDone, m_objLines, m_ctrlView, m_pfItem, m_lblRemainTime,
                  m_lblCompleteCount, m_btnReward);
    ENGINE_HANDLERS(OnClickGetReward);
}

} // namespace prxm2
