/*
 * Registers the replies of the three season histories, each of which looks up the history screen
 * on arrival and does nothing if it is not shown.
 */
#include "match/history/KZPPanelRanking.h"
#include "net/KZPWebServer.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// The history screen while it is shown, or null.
KZPPanelRanking* ShownHistory() {
    return KZPPanelManager::inst().GetEnablePanel<KZPPanelRanking>(eKZPPanel::History);
}

} // namespace

void AddHistoryReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(WorldRankingSeasonHistory, [](const Reply& reply) {
        // The list is passed on as a shared pointer, because the routine that fills the rows
        // outlives this call.
        if (KZPPanelRanking* history = ShownHistory())
            history->SetWorldRankingSeasonList(reply.Read<CWorldRankingSeasonHistoryList>());
    });
    replies.Add(NimbraLeagueSeasonHistory, [](const Reply& reply) {
        if (KZPPanelRanking* history = ShownHistory())
            history->SetNimbraLeagueSeasonList(reply.Read<CNimbraLeagueSeasonHistoryList>());
    });
    replies.Add(TournamentSeasonHistory, [](const Reply& reply) {
        if (KZPPanelRanking* history = ShownHistory())
            history->TournamentSeasonHistoryList(*reply.Read<CTournamentSeasonHistoryList>());
    });
}

} // namespace prxm2
