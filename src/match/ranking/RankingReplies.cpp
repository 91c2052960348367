/*
 * Routes the server's world-ranking replies, by message type, to the screen or popup that displays
 * them. AddWorldRankingReplies only fills the table; its handlers look their target up when a
 * reply arrives, read the typed records out of it and pass them on. A reply whose target is not
 * found is dropped.
 */
#include "match/ranking/KZPCtrlPopupPlayerRank.h"
#include "match/ranking/KZPPanelMatchRanking.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// The world-ranking screen, shown or not.
KZPPanelMatchRanking* Ranking() {
    return KZPPanelManager::inst().GetPanel<KZPPanelMatchRanking>(eKZPPanel::MatchWorldRaking);
}

void ShowPlayerRecords(const Reply& reply) {
    if (auto* popup = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank))
        popup->OnSetList(*reply.Read<CPlayerRecordList>());
}

} // namespace

void AddWorldRankingReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(WorldRankingInfo, [](const Reply& reply) {
        if (KZPPanelMatchRanking* ranking = Ranking())
            ranking->SetWorldRankingInfo(*reply.Read<CWorldRankingInfo>(),
                                         *reply.Read<CWorldRankingDailyList>());
    });
    replies.Add(WorldRankingHistory, [](const Reply& reply) {
        if (KZPPanelMatchRanking* ranking = Ranking())
            ranking->OnSetWorldRankingHistory(*reply.Read<CMatchHistoryList>());
    });
    // Asks for the enabled panel, unlike the two handlers above, so a ranking that arrives after
    // the screen was left is dropped. The list is passed on as Read returned it, without a
    // dereference, because OnReceiveData takes a std::any that holds the shared list.
    replies.Add(WorldRankingRankerList, [](const Reply& reply) {
        if (auto* ranking =
                KZPPanelManager::inst().GetEnablePanel<KZPPanelMatchRanking>(eKZPPanel::MatchWorldRaking))
            ranking->OnReceiveData(reply.Read<CWorldRankingRankerList>());
    });
    // Both modes' records go to the one popup, which shows them as the mode it was opened for.
    replies.Add(WorldRankingPlayerRecordList, ShowPlayerRecords);
    replies.Add(NimbraLeaguePlayerRecordList, ShowPlayerRecords);
}

} // namespace prxm2
