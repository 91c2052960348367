#pragma once

#include "platform/desktop/ServiceDialog.h"

namespace prxm2 {

/// A short placeholder in place of an advert service's video. Each load is good for one showing.
class RewardedAd : public Component {
public:
    static constexpr int kRewardAmount = 1;
    static constexpr std::string_view kRewardType = "Reward";

    Event loaded;
    Event failedToLoad; ///< both failures carry a message
    Event opening;
    Event failedToShow;
    Event earnedReward; ///< just before `closed`, when it was watched to its end
    Event closed;

    void Load(const std::string& adUnitId);
    bool IsLoaded() const { return m_isLoaded; }
    void Play();

private:
    Routine FinishLoading(bool hasUnit);

    bool m_isLoaded = false;
};

} // namespace prxm2
