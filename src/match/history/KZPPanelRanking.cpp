/*
 * Shows one tab of season history at a time. Choosing a tab stops any fill in progress, switches
 * the headers and sends a request; a league or world ranking reply then starts a routine that
 * clears the old rows and adds the new ones. m_curTab decides which replies are accepted, and the
 * shared routine name kFill lets a tab change or a newer reply cancel a fill.
 */
#include "match/history/KZPPanelRanking.h"

#include "engine/scene/Reflect.h"
#include "match/history/KZPCtrlItemHistory.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr std::string_view kFill = "OnSetListItem";
constexpr int kTabGroup = 62;

} // namespace

void KZPPanelRanking::OnStart() {
    m_prefabWorldRaking->Hide();
    m_prefabNimbraLeague->Hide();
}

void KZPPanelRanking::OnHide() {
    m_ctrlViewHistory->DeleteAllItem();
}

void KZPPanelRanking::OnUpdatePanel() {
    // The toggle number is one above the tab's: WorldRanking, tab 1, sets toggle 2.
    if (bInitPanel())
        SetToggle(kTabGroup, m_curTab + 1);
    OnClickHitoryTab(m_curTab);
}

void KZPPanelRanking::OnLanguageChanged() {
    // Drawing a tab sends a request, so a hidden screen skips it.
    if (IsShown())
        OnClickHitoryTab(m_curTab);
}

void KZPPanelRanking::OnClickHitoryTab(int idx) {
    m_curTab = idx;
    // A fill waiting for its next frame would otherwise add the old tab's rows after the switch.
    StopRoutines(kFill);
    m_objTourHistory->Hide();
    // There are two headers, so Tournament, index 2, matches neither and hides both.
    for (int header = 0; header < static_cast<int>(m_objHeader.size()); ++header)
        m_objHeader[header]->Show(header == idx);
    KZPWebServer& server = KZPWebServer::inst();
    switch (idx) {
    case Tournament:
        // No fill follows on this tab, so the rows go at once; the other tabs keep the old rows
        // until their reply arrives.
        DeleteRows();
        m_objZeroHistory->Hide();
        m_objTourHistory->Show();
        return server.RequestTournamentSeasonHistory();
    case WorldRanking: return server.RequestWorldRankingSeasonHistory();
    default: return server.RequestNimbraLeagueSeasonHistory();
    }
}

void KZPPanelRanking::DeleteRows() {
    if (m_ctrlViewHistory->GetChildCount() > 0)
        m_ctrlViewHistory->DeleteAllItem();
}

void KZPPanelRanking::SetWorldRankingSeasonList(std::shared_ptr<CWorldRankingSeasonHistoryList> list) {
    if (m_curTab != WorldRanking)
        return;
    StopRoutines(kFill);
    StartRoutine(OnSetListItem(std::move(list)), std::string(kFill));
}

void KZPPanelRanking::SetNimbraLeagueSeasonList(std::shared_ptr<CNimbraLeagueSeasonHistoryList> list) {
    if (m_curTab != NimbraLeague)
        return;
    StopRoutines(kFill);
    StartRoutine(OnSetListItem(std::move(list)), std::string(kFill));
}

void KZPPanelRanking::TournamentSeasonHistoryList(const CTournamentSeasonHistoryList& /*list*/) {}

// The list is taken by value, so the routine holds its own share of it while it waits between
// frames.
Routine KZPPanelRanking::OnSetListItem(SeasonList objectList) {
    // The count is checked again a frame later, and adding starts only once it has reached zero.
    while (m_ctrlViewHistory->GetChildCount() > 0) {
        m_ctrlViewHistory->DeleteAllItem();
        co_await NextFrame();
    }
    int seasons = 0;
    m_ctrlViewHistory->BeginAdd();
    if (const auto* league = std::get_if<std::shared_ptr<CNimbraLeagueSeasonHistoryList>>(&objectList)) {
        for (const auto& season : **league) {
            m_ctrlViewHistory->Adding<KZPCtrlItemHistory>(*m_prefabNimbraLeague, seasons++)
                .SetDataNimbraLeague(*season);
        }
    } else {
        for (const auto& season : *std::get<std::shared_ptr<CWorldRankingSeasonHistoryList>>(objectList)) {
            m_ctrlViewHistory->Adding<KZPCtrlItemHistory>(*m_prefabWorldRaking, seasons++)
                .SetDataWorldRanking(*season);
        }
    }
    m_ctrlViewHistory->EndAdd();
    // The counter that numbers the rows also tells an empty history, where it is still 0.
    m_objZeroHistory->Show(seasons == 0);
    KZPGridController::ArrangeGrid(m_ctrlViewHistory->m_grid, true);
}

ENGINE_COMPONENT(KZPPanelRanking, KZPPanel) {
    ENGINE_FIELDS(m_prefabWorldRaking, m_prefabNimbraLeague, m_ctrlViewHistory, m_objZeroHistory,
                  m_objTourHistory, m_objHeader);
    ENGINE_HANDLERS(OnClickHitoryTab, OnLanguageChanged);
}

} // namespace prxm2
