#pragma once

#include "engine/widgets/Label.h"
#include "net/records/InfinityRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The end of an infinity season: the area's group, the club's streak and wins with their ranks in the group
/// and overall, and the rewards that those ranks bring. Showing it clears the club's season alarm.
class KZPCtrlPopupInfinityResult : public KZPCtrl {
public:
    Ref<Label> m_lblSeason;
    Ref<Label> m_lblRank;
    Ref<Label> m_lblResult1; ///< in the group
    Ref<Label> m_lblResult2; ///< overall
    Ref<Label> m_lblContent1;
    Ref<Label> m_lblContent2;

    /// With nParam other than 0 it only shows, and fills nothing.
    void SetPopup(const CNewInfinitySeason& cNewSeason, int nParam);
    void OnClickExit() override { ClosePopup(); }
};

} // namespace prxm2
