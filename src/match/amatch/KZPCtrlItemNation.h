#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/MatchRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A nation of the national-team list: its flag, the next level to play and the tickets held for it. A nation
/// without tickets lies under a cover, and the event nation is not listed.
class KZPCtrlItemNation : public KZPCtrl {
public:
    static constexpr int kEventNation = 99;

    Ref<Sprite> m_sprFlag;
    Ref<Label> m_lbLevel;
    Ref<Label> m_lbTicket;
    Ref<Object> m_trmClose; ///< the no-ticket cover
    int prevTicket = 0;     ///< the tickets at the last fill

    /// Fills the row at that place of the list. Later fills tell of the tickets that have come since the
    /// last.
    void SetNationData(int index, const CATeamInfo& cATeamInfo, bool bInit);
};

} // namespace prxm2
