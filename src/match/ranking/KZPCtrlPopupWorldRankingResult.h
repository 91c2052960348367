#pragma once

#include "engine/widgets/Label.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The end of a world-ranking season, on the home screen: the season, the final points and rank, and the
/// reward that the rank earned.
class KZPCtrlPopupWorldRankingResult : public KZPCtrl {
public:
    Ref<Label> m_lblSeason;
    Ref<Label> m_lblPoint;
    Ref<Label> m_lblResult;
    Ref<Label> m_lblContent1; ///< the item
    Ref<Label> m_lblContent2; ///< the currency
    Ref<Label> m_lblTitle1;   ///< the fixed captions
    Ref<Label> m_lblTitle2;

    /// Clears the club's season-end alarm. Only an `nParam` of 0 fills the popup.
    void SetPopup(const CWorldRankingNewSeason& cWorldRankingNewSeason, int nParam);
    void OnClickExit() override;
};

} // namespace prxm2
