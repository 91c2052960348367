#pragma once

#include "core/Singleton.h"

namespace prxm2 {

/// Grants a free item for a rewarded advert watched to its end; where adverts are passed (a subscription,
/// the second edition, the basic tutorial) it grants it at once.
class KZPAdsManager : public Singleton<KZPAdsManager> {
public:
    int m_rewardItemID = 0;
    int m_rewardItemCount = 0;

    void RequestRewardAds(int itemID, int count);
    /// Asks the server for the stored item and count.
    void RequestReward() const;
    void HandleUserEarnedReward();

    void OnStart() override;
};

} // namespace prxm2
