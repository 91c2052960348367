#pragma once

#include "core/tables/MatchRows.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One rank of a tournament's reward table: the rank, its SP and its tournament tickets.
class KZPCtrlItemTourReward : public KZPCtrl {
public:
    Ref<Label> m_lblGrade;
    Ref<Label> m_lblReward1;
    Ref<Label> m_lblReward2; ///< empty without tickets

    void SetDataTourReward(const sDataTournament& data, int iType);
};

} // namespace prxm2
