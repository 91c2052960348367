#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/TournamentRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlItemTourVS;

/// The bracket of one tournament from its last 16 clubs: cells 0-7 the round of 16, 8-11 the quarter-finals,
/// 12-13 the semi-finals, 14 the final and 15 the winner, filled in the order the server gives them.
class KZPCtrlPopupTourVS : public KZPCtrlPopup {
public:
    static constexpr int kCells = 16;
    static constexpr int kWinnerCell = 15;

    Ref<Label> m_lblTitle;
    std::array<Ref<KZPCtrlItemTourVS>, kCells> m_ctrlVSList;
    Ref<Sprite> m_sprTourIcon;

    /// Opens the bracket of tournament `idx` (0-5) and asks for its matches.
    void SetPopupTourVS(int idx);

    /// Reply of "TournamentMatchResultList.php".
    void OnSetList(const CTournamentMatchResultList& list);
};

} // namespace prxm2
