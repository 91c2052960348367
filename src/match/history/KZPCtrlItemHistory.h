#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One past season of the world ranking or of the league, in the row layout of its mode.
class KZPCtrlItemHistory : public KZPCtrl {
public:
    std::array<Ref<Label>, 6> m_lblLabels;
    Ref<Label> m_lblDesc;

    /// The season, points, won, drawn, lost and final rank; the rank again in large.
    void SetDataWorldRanking(const CWorldRankingSeasonHistory& data);

    /// The season, won, drawn, lost and final rank; the league and group.
    void SetDataNimbraLeague(const CNimbraLeagueSeasonHistory& data);
};

} // namespace prxm2
