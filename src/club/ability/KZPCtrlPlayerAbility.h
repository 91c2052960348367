#pragma once

#include <array>
#include <vector>

#include "engine/widgets/Label.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlAbilityElement;
class KZPCtrlList;

/// A player's stats and group values, without the group that is of no use in his position. Put it on a
/// container, and include club/ability/groups.xml, club/ability/stats.xml or both inside that.
class KZPCtrlPlayerAbility : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlView; ///< the stat rows; optional
    Ref<Object> m_prefItem;

    /// None, or one for each of the five groups. The detail panel has four, as it has of each label below.
    std::vector<Ref<KZPCtrlAbilityElement>> m_ctrlAbil;
    std::array<Ref<Label>, 4> m_lblPotenAbil;
    std::array<Ref<Label>, 4> m_lblAddedAbil; ///< from training and engravings
    std::array<Ref<Label>, 4> m_lblFixedAbil; ///< from the club
    std::array<Ref<Label>, 4> m_lblAbilTitle;

    void SetPlayerAbility(const CPlayer& player);
    void SetPlayerAbilityDetail(const CPlayer& player);

private:
    void MakeStatRows();
    void ShowStats(const CPlayer& player);
};

} // namespace prxm2
