/*
 * Loads one rewarded advert after another. OnCreate attaches the listeners and starts the first
 * load, and closing an advert starts the next through MakeRewardAds. ShowAds plays the advert that
 * is loaded, and the listeners here only log, apart from those that keep isLoaded and the next
 * load going.
 */
#include "platform/RewardedAdsManager.h"

#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void RewardedAdsManager::OnCreate() {
    rewardedAd = GetObject().Add<RewardedAd>();
    rewardedAd->loaded.Add(*this, [this] {
        Utils::Log(Name(), "Loaded event received");
        isLoaded = true;
    });
    // Connected by name: the string has to match a method listed under ENGINE_HANDLERS below.
    rewardedAd->failedToLoad.Add(GetObject(), "OnFailedToLoad");
    rewardedAd->opening.Add(*this, [this] { Utils::Log(Name(), "Opening event received"); });
    rewardedAd->failedToShow.Add(GetObject(), "OnFailedToShow");
    rewardedAd->earnedReward.Add(*this, [this] {
        Utils::Log(Name(), Format("Rewarded event received for {0} {1}", RewardedAd::kRewardAmount,
                                  RewardedAd::kRewardType));
    });
    rewardedAd->closed.Add(*this, [this] {
        Utils::Log(Name(), "Closed event received");
        MakeRewardAds();
    });
    // Comes after the listeners, so that no event of the first load is missed.
    MakeRewardAds();
}

void RewardedAdsManager::MakeRewardAds() {
    Utils::Log(Name(), "새 광고 생성");
    // Cleared before Load, so that a loaded event raised during that call is not overwritten.
    isLoaded = false;
    rewardedAd->Load(adUnitId);
}

void RewardedAdsManager::ShowAds() {
    Utils::Log(Name(), "광고 요청");
    if (!rewardedAd->IsLoaded())
        return;
    Utils::Log(Name(), "광고 시청 활성화");
    rewardedAd->Play();
}

void RewardedAdsManager::OnFailedToLoad(const std::string& message) {
    Utils::Log(Name(), "FailedToLoad event received with message: " + message);
}

void RewardedAdsManager::OnFailedToShow(const std::string& message) {
    Utils::Log(Name(), "FailedToShow event received with message: " + message);
}

ENGINE_COMPONENT(RewardedAdsManager, Component) {
    ENGINE_HANDLERS(OnFailedToLoad, OnFailedToShow);
}

} // namespace prxm2
