#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "net/records/TournamentRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// What the server says of a tournament's progress (`Open`).
enum class eTourOpen { None, Register, Playing, Finished };

/// One of the six tournaments: its cup, size, entry, ability band and state, the club's progress in it and,
/// once it is over, its winner. The row's button sends its index.
class KZPCtrlItemTournament : public KZPCtrl {
public:
    static constexpr std::array roundType{512, 1024, 512, 1024, 64, 64}; ///< clubs at the start
    static constexpr std::array tourIndex{0, 1, 0, 1, 2, 2}; ///< the kind: colour, cup and rewards
    static constexpr int kEntryMP = 50;

    /// The parts shown by the state, in this order.
    enum class ePart { NotJoined, Joined, NotFinished, Finished, Num };

    Ref<Label> m_lblTitle;
    Ref<Label> m_lblRound;
    Ref<Label> m_lblTime;
    Ref<Label> m_lblNeedSP;
    Ref<Label> m_lblNeedMP;
    std::array<Ref<Label>, 2> m_lblState; ///< two places, one text
    Ref<Label> m_lblAwayInfo;
    Ref<Label> m_lblAwayName;
    Ref<Label> m_lblEligible;
    Ref<Sprite> m_sprNeedItem;
    std::array<Ref<Object>, Index(ePart::Num)> m_trmRoot;
    Ref<Sprite> m_sprTourIcon;
    Ref<KZPCtrlEmblem> m_ctrlWinnerEmblem;
    Ref<Label> m_lblWinnerNation;
    Ref<Label> m_lblWinnerName;

    // From the last record.
    int open = 0;
    int join = 0;
    int round = 0;
    int rank = 0;

    /// The cup, size and entry of tournament `index` (0-5), and the state in the record.
    void OnSetTourItem(int index, const CTournamentInfo& tourInfo);

    /// Registration is open to a club that has not entered.
    bool CanJoin() const { return open == static_cast<int>(eTourOpen::Register) && join == 0; }

    /// The bracket exists from the round of 16 on, and stays once the tournament is over.
    bool HasBracket() const {
        return open == static_cast<int>(eTourOpen::Finished) || (round >= 1 && round <= 16);
    }

private:
    void Fill(int index, const CTournamentInfo& tourInfo);
    void SetState(const std::string& text);
};

} // namespace prxm2
