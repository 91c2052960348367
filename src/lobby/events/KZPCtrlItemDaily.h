#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/EventRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One day of the attendance board: its number, its reward, and whether it is checked. The current day has a
/// look of its own, and while its reward is new it shows the reward mark in place of the check.
class KZPCtrlItemDaily : public KZPCtrl {
public:
    enum class eItemType { Other, Today, Num };

    Ref<Label> m_lblDay;
    Ref<Label> m_lblName;
    Ref<Sprite> m_sprIcon;
    Ref<Sprite> m_sprCheckMark;
    Ref<Sprite> m_sprReward;
    std::array<Ref<Object>, 2> itemType; ///< the look of another day, and of the current one

    /// `isReward`: the day's reward has just been sent.
    void SetData(const CAttendance& row, bool isReward, int dailyCount);

    /// "3000 SP", "Breakthrough Gem x2", or the name alone for one item.
    static std::string RewardName(int itemID, int count);
};

} // namespace prxm2
