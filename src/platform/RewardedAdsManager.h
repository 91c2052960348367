#pragma once

#include "core/BuildSettings.h"
#include "core/Singleton.h"
#include "platform/desktop/RewardedAd.h"

namespace prxm2 {

/// Keeps one rewarded advert ready. Whoever grants the reward listens to `rewardedAd->earnedReward`.
class RewardedAdsManager : public Singleton<RewardedAdsManager> {
public:
    Ref<RewardedAd> rewardedAd;
    std::string adUnitId = BuildSettings::Get().adUnitId;
    bool isLoaded = false;

    void MakeRewardAds();

    /// Does nothing while no advert is loaded.
    void ShowAds();

    void OnFailedToLoad(const std::string& message);
    void OnFailedToShow(const std::string& message);

    void OnCreate() override;
};

} // namespace prxm2
