#include "club/ClubReplies.h"

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/squad/SquadSaving.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Time.h"
#include "net/cipher/Cipher.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kUpdateRecommendedHandle = 20000;

void OnClubInfo(const Reply& reply) {
    KZPClubManager::inst().ReplaceMyClub(reply.Read<CClubInfo>());
}

void OnPlayerList(const Reply& reply) {
    KZPClubManager::inst().ReplaceMyPlayerList(reply.Read<CPlayerList>());
}

void OnClubData(const Reply& reply) {
    OnClubInfo(reply);
    OnPlayerList(reply);
}

void OnClubTotalData(const Reply& reply) {
    // Home opens last: a reply that cannot be read leaves the player signed out where he was, as a refusal
    // does, and not on a Home without a login key or without cards.
    const CDaily daily(reply);
    std::string loginKey = daily.Text(eKZPMSGDaily::LoginKey);
    // So does a key that could not encipher a call.
    CutCipherKey(loginKey, daily.Int(eKZPMSGDaily::DailyCount));
    KZPClubManager::inst().SetDailyCount(daily);
    KZPWebServer::inst().m_szLoginKey = std::move(loginKey);
    OnClubData(reply);

    // A new club still has the rest of its founding to go through.
    KZPPanelManager& screens = KZPPanelManager::inst();
    if (screens.m_eCurPanel != eKZPPanel::CreateClub)
        screens.SetCurPanel(eKZPPanel::Home);

    if (reply.Param() > 0) {
        KZPCtrlManager::inst().ActivePopup(kUpdateRecommendedHandle, nullptr, ePopupType::UpdateRecommend,
                                           KZPDataManager::GetPopupMessage("updateRecommend"));
    }
}

void OnAlarm(const Reply& reply) {
    KZPClubManager::inst().ReplaceMyAlarm(reply.Read<CClubAlarm>());
    if (auto* home = KZPPanelManager::inst().GetEnablePanel<AlarmDisplay>(eKZPPanel::Home))
        home->UpdateAlarm();
}

void OnBuildings(const Reply& reply) {
    KZPClubManager& club = KZPClubManager::inst();
    club.cBuildingList = reply.Read<CBuildingList>();
    club.m_fLastUpdateTimeBuilding = Time::Now();
    if (auto* screen = KZPPanelManager::inst().GetEnablePanel<BuildingDisplay>(eKZPPanel::Club))
        screen->UpdateBuilding(false);
}

// A lock changes no card's place, so the cards are refreshed where they are.
void OnLockChanged(const Reply& /*reply*/) {
    KZPCardManager::inst().m_bChangedJustProperty = true;
    KZPWebServer::inst().RequestMyClubData();
}

void OnInventory(const Reply& reply) {
    KZPClubManager::inst().SetInvenInfo(CInventoryList(reply));
}

} // namespace

void AddClubReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(MyClubTotalData, OnClubTotalData);
    replies.Add(MyClubData, OnClubData);
    for (const eKZPMessage message : {MyClubInfo, MyClubState, UpdateMannerPoint, MatchGiveup})
        replies.Add(message, OnClubInfo);
    replies.Add(MyPlayerList, OnPlayerList);
    replies.Add(MyClubAlarm, OnAlarm);
    replies.Add(BuildingList, OnBuildings);
    replies.Add(InventoryItemList, OnInventory);
    AddSquadReplies(replies);
    replies.Add(ChangePlayerLock, OnLockChanged);
}

} // namespace prxm2
