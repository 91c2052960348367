/*
 * Routes a request for a free item either straight to the server or through a rewarded advert.
 * RequestRewardAds stores the item and count, and the advert's reward event later leads to
 * RequestReward, which reads them back.
 */
#include "lobby/shop/KZPAdsManager.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "net/KZPWebServer.h"
#include "platform/RewardedAdsManager.h"

namespace prxm2 {

void KZPAdsManager::OnStart() {
    RewardedAdsManager::inst().rewardedAd->earnedReward.Add(*this, [this] { HandleUserEarnedReward(); });
}

void KZPAdsManager::RequestRewardAds(int itemID, int count) {
    // Stored before either path is taken, because the reward event brings no arguments and
    // RequestReward reads only these fields.
    m_rewardItemID = itemID;
    m_rewardItemCount = count;
    if (KZPGlobal::IsAdsPass())
        return RequestReward();
    RewardedAdsManager& ads = RewardedAdsManager::inst();
    // With no advert loaded the player just gets a message; nothing is queued, so the request has
    // to be made again.
    if (ads.rewardedAd && ads.rewardedAd->IsLoaded())
        ads.ShowAds();
    else
        Toasts::Post(KZPDataManager::GetClientMessage("failedAds"));
}

void KZPAdsManager::RequestReward() const {
    KZPWebServer::inst().RequestBuyPlayer(m_rewardItemID, m_rewardItemCount);
}

void KZPAdsManager::HandleUserEarnedReward() {
    Utils::Log(Name(), Format("User earned reward: {0} x{1}", m_rewardItemID, m_rewardItemCount));
    // Nothing is owed for an advert shown before any request.
    if (m_rewardItemID != 0)
        RequestReward();
}

ENGINE_COMPONENT(KZPAdsManager, Component) {}

} // namespace prxm2
