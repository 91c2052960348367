/*
 * Fills the reply table with rows made of small steps. Toast, Ask, ClearMission and Check each
 * supply a step, and AddPlainReplies wraps the list of a row in one handler that runs it in order.
 * A step that throws DataError skips the rest of its row, and KZPWebServer::Dispatch logs it.
 * Follow-up requests are thus started from inside the handling of a reply, after the answered
 * request has freed its slot.
 */
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/tables/GlobalConstants.h"
#include "engine/Engine.h"
#include "net/KZPWebServer.h"
#include "net/records/PlayerRecords.h"
#include "net/records/ShopRecords.h"
#include "net/records/TournamentRecords.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Step = ReplyTable::Handler;

constexpr int kAllItems = 0;
constexpr int kChatBanned = 2;

/// Shows the client message with that key.
Step Toast(std::string_view key) {
    // The step keeps only a view of the key, so the characters must outlive the table; the string
    // literals passed below do. The text itself is looked up when the reply arrives.
    return [key](const Reply&) { Toasts::Post(KZPDataManager::GetClientMessage(key)); };
}

// The argument types are deduced from both the method and the values, so they must match exactly.
// The values are copied into the step now, and the request is made only when the step runs.
template <typename... Arguments>
Step Ask(void (ServerCalls::*request)(Arguments...), Arguments... arguments) {
    return [=](const Reply&) { (KZPWebServer::inst().*request)(arguments...); };
}

// RequestMissionTutorialClear skips an id that its map already holds, so this step can stand in
// rows that run many times.
Step ClearMission(int tutorialMission) {
    return Ask(&ServerCalls::RequestMissionTutorialClear, tutorialMission);
}

/// No screen shows this record, but one that is malformed still ends its row.
template <typename Record>
void Check(const Reply& reply) {
    // The record is discarded, as only an exception from Read matters. In the FeaturedBuy row, a
    // bad CPlayerList stops both requests that follow it.
    reply.Read<Record>();
}

// A handler given to Add replaces the default one, so this must call ToastRefusal itself for
// results other than 2.
void OnChatRefused(const Reply& reply) {
    if (reply.ResultNumber() == kChatBanned)
        Toasts::Post(Format(KZPDataManager::GetClientMessage(47), KZPGlobal::TimeString(reply.Param())));
    else
        ToastRefusal(reply);
}

} // namespace

void AddPlainReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    // Building these steps sends nothing. They are named because several rows copy them.
    const Step clubData = Ask(&ServerCalls::RequestMyClubData);
    const Step clubInfo = Ask(&ServerCalls::RequestMyClubInfo);
    const Step inventory = Ask(&ServerCalls::RequestInventoryItemList, kAllItems);
    const Step buildings = Ask(&ServerCalls::RequestBuildingList);
    const Step recruitment = Ask(&ServerCalls::RequestRecruitmentInfo);

    // Steps run from left to right. An empty list still has a purpose: the row exists, so success
    // is silent but a refusal shows its toast, whereas Dispatch ignores both for an id without a
    // row.
    const std::pair<eKZPMessage, std::vector<Step>> rows[] = {
        {UpdateMyClubAlarm, {}},
        {UpdateTotalStatsSum, {}},
        {ShortPlayerList, {Check<CShortPlayerList>}},

        {ChangeEmblem, {Toast("save"), clubInfo}},
        {ChangeUniform, {Toast("save"), clubInfo}},
        {ChangePlayerName, {Toast("save"), clubData}},
        {ChangePlayerNo, {Toast("save"), clubData}},
        {ChangePlayerPrivateTactics, {Toast("save"), clubData}},
        {SellPlayer, {Toast("36"), clubData}},

        {PotentialExp, {inventory, clubData, ClearMission(100003)}},
        {PotentialStats, {clubData}},
        {PotentialInitialization, {inventory, clubData}},
        {TrainingComplete, {Toast("complete"), clubData}},
        {TrainingEarlyComplete, {Toast("complete"), inventory, clubData}},
        {TrainingInitialization, {Toast("complete"), inventory, clubData}},
        {EngraveRegister, {inventory, clubData, ClearMission(100006), Toast("engraveMount")}},
        {EngraveUnregister, {inventory, clubData, Toast("engraveRelease")}},
        {DeleteEngrave, {clubData, Toast("engraveDelete")}},

        {BuildingUpgrade, {inventory, clubInfo, buildings, Toast("progressBuild"), ClearMission(100013)}},
        {BuildingUpgradeComplete, {buildings, Toast("completeBuild")}},
        {BuildingReward, {buildings, Toast("receiveMail")}},
        {SellInventoryItem, {inventory, clubData}},
        {CollectionPlayerRegister,
         {clubData, Ask(&ServerCalls::RequestCollectionInfo), ClearMission(100014)}},

        {AutoMatch, {Ask(&ServerCalls::RequestInventoryItemList, KZPGlobal::iAutoPlayTicket)}},
        {ArcadeMissionClear, {}},
        {ATeamTicket,
         {Ask(&ServerCalls::RequestInventoryItemList, KZPGlobal::iNationalTicketPiece),
          Ask(&ServerCalls::RequestATeamInfo)}},
        {WorldRankingJoin, {Toast("joinSeason"), Ask(&ServerCalls::RequestWorldRankingInfo)}},
        {TournamentWinnerList, {Check<CTournamentWinnerList>}},

        {EventRankReward, {Ask(&ServerCalls::RequestEventInfo), Toast("receiveMail")}},
        {BingoLineComplete, {Toast("receiveMail"), Ask(&ServerCalls::RequestBingoInfo)}},
        {ChargeComplete, {Toast("receiveMail"), Ask(&ServerCalls::RequestChargeInfo)}},
        {MissionTutorialClear, {Ask(&ServerCalls::RequestMissionTutorialList)}},

        {FeaturedInfo, {Check<CFeaturedInfo>}},
        {FeaturedRefresh, {clubData}},
        {FeaturedBuy, {Check<CPlayerList>, clubData, Ask(&ServerCalls::RequestFeaturedInfo)}},
        {RecruitmentInfo, {Check<CRecruitmentInfo>}},
        {RecruitmentPlayerInsert, {clubData, recruitment}},
        {RecruitmentComplete, {Check<CPlayerList>, clubData, recruitment}},

        {DeleteAccount, {[](const Reply&) { Engine::Quit(); }}},
        {RegisterReview, {}},
        {FCMRegister, {}},
        {Test, {}},
    };
    for (const auto& [message, steps] : rows) {
        // The handler needs its own copy of the list, since rows is gone by the time a reply
        // arrives and a reference would dangle.
        replies.Add(message, [steps = steps](const Reply& reply) {
            for (const Step& step : steps)
                step(reply);
        });
    }
    // Added apart from the loop, which passes no refusal handler and so leaves its rows with
    // ToastRefusal.
    replies.Add(
        SendChat, [](const Reply&) { KZPCtrlManager::inst().IncreseChatTimer(); }, OnChatRefused);
}

} // namespace prxm2
