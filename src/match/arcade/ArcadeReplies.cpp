#include "match/arcade/KZPPanelMatchArcade.h"
#include "match/start/KZPCtrlAuto.h"
#include "net/KZPWebServer.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kAllItems = 0;

/// The arcade screen while it is shown, or null: a reply that arrives after it was left is dropped.
KZPPanelMatchArcade* ShownArcade() {
    return KZPPanelManager::inst().GetEnablePanel<KZPPanelMatchArcade>(eKZPPanel::MatchArcade);
}

} // namespace

void AddArcadeReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(ArcadeInfo, [](const Reply& reply) {
        if (KZPPanelMatchArcade* arcade = ShownArcade())
            arcade->OnSetArcadeData(reply.Param(), reply.Read<CArcadeList>());
    });
    replies.Add(ArcadeMissionList, [](const Reply& reply) {
        if (KZPPanelMatchArcade* arcade = ShownArcade())
            arcade->OnSetArcadeMission(*reply.Read<CArcadeMissionList>());
    });
    replies.Add(ArcadeMissionComplete, [](const Reply& reply) {
        KZPWebServer& server = KZPWebServer::inst();
        // The reward went to the club's points and items, and an auto-play ticket is one of them.
        server.RequestMyClubData();
        server.RequestInventoryItemList(kAllItems);
        if (KZPPanelMatchArcade* arcade = ShownArcade()) {
            arcade->OnReceiveArcadeMissionReward(reply.Param());
            server.RequestArcadeInfo();
        }
    });
    replies.Add(
        ArcadeMatchTeamInfo,
        [](const Reply&) {
            if (KZPPanelMatchArcade* arcade = ShownArcade())
                arcade->OnSetOpponentTeam();
        },
        [](const Reply& reply) {
            // Auto play would wait for an opponent that never comes, with no match to end it.
            KZPCtrlAuto::SetAutoEnable(false);
            ToastRefusal(reply);
        });
}

} // namespace prxm2
