#pragma once

#include "engine/widgets/Label.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The end of a league season, opened by Home: the season, the league and group, the final rank, the reward
/// it brought, and whether the club goes up, stays or goes down.
class KZPCtrlPopupNBLeagueResult : public KZPCtrl {
public:
    Ref<Label> m_lblSeason;
    Ref<Label> m_lblLeagueName;
    Ref<Label> m_lblState;
    Ref<Label> m_lblContent1; ///< the item
    Ref<Label> m_lblContent2; ///< the currency
    Ref<Label> m_lblResult;

    /// Takes the alarm down. A `nParam` other than 0 shows the popup as it stands.
    void SetPopup(const CNimbraLeagueNewSeason& cNimbraLeagueNewSeason, int nParam);
    void OnClickExit() override { ClosePopup(); }
};

} // namespace prxm2
