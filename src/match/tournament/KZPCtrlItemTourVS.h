#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "net/records/TournamentRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One match of the bracket, home club over away club, or the winner's cell, which has a home club alone.
/// The winning side of a decided match is marked.
class KZPCtrlItemTourVS : public KZPCtrl {
public:
    enum eSide { Home, Away };

    std::array<Ref<Label>, 2> m_lblName;
    std::array<Ref<Label>, 2> m_lblNation;
    std::array<Ref<Label>, 2> m_lblScore;
    std::array<Ref<KZPCtrlEmblem>, 2> m_ctrlEmblem;
    std::array<Ref<Object>, 2> m_trmWin; ///< optional; the mark of the side that went through

    /// A record without an away club (`AwayClubID` 0) is the winner; one without an ID is a match still to be
    /// played, shown without scores.
    void SetData(const CTournamentMatchResult& data);

    /// Shows or hides the home side and, unless this is the winner's cell, the away side and the scores.
    void SetEnable(bool bEnable, bool bWinner);

private:
    void SetSide(eSide side, const CTournamentMatchResult& data, int nameField, int nationField);
    void MarkWinner(int homeScore, int awayScore);
};

} // namespace prxm2
