/*
 * Connects the replies of the mission calls to the missions screen. List replies are read and
 * handed to the screen if it is shown, which sorts them into tabs. A reply to a taken reward first
 * asks for the matching list again and then tells the screen, whose rows are updated when that
 * list arrives.
 */
#include "lobby/missions/MissionReplies.h"

#include "lobby/missions/KZPPanelMission.h"
#include "net/KZPWebServer.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

// Null while the screen is not shown, so each caller tests it before use.
KZPPanelMission* ShownMissions() {
    return KZPPanelManager::inst().GetEnablePanel<KZPPanelMission>(eKZPPanel::Mission);
}

/// A list is read even with the screen hidden, so that a malformed one is logged alike.
template <typename List>
void ToScreen(ReplyTable& replies, eKZPMessage message) {
    replies.Add(message, [](const Reply& reply) {
        const auto list = reply.Read<List>();
        if (KZPPanelMission* missions = ShownMissions())
            missions->SetMissionList(*list);
    });
}

void AfterReward(ReplyTable& replies, eKZPMessage message, void (ServerCalls::*listRequest)()) {
    // The list is asked for even with the screen hidden. The member pointer is captured by value
    // because the handler outlives this call.
    replies.Add(message, [listRequest](const Reply&) {
        (KZPWebServer::inst().*listRequest)();
        if (KZPPanelMission* missions = ShownMissions())
            missions->OnSuccessReward(0);
    });
}

} // namespace

void AddMissionReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(MissionAllList, [](const Reply& reply) {
        // All three lists are read before the screen is looked up, so reading does not depend on
        // its being shown.
        const auto daily = reply.Read<CMissionDailyList>();
        const auto achieve = reply.Read<CMissionList>();
        const auto tutorial = reply.Read<CMissionTutorialList>();
        if (KZPPanelMission* missions = ShownMissions())
            missions->SetMissionListAll(*daily, *achieve, *tutorial);
    });
    ToScreen<CMissionDailyList>(replies, MissionDailyList);
    ToScreen<CMissionList>(replies, MissionList);
    ToScreen<CMissionTutorialList>(replies, MissionTutorialList);
    AfterReward(replies, MissionDailyComplete, &ServerCalls::RequestMissionDailyList);
    AfterReward(replies, MissionComplete, &ServerCalls::RequestMissionList);
    AfterReward(replies, MissionTutorialComplete, &ServerCalls::RequestMissionTutorialList);
}

} // namespace prxm2
