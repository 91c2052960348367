#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A league table's points: 3 a win, 2 a draw and 1 a loss, for showing up.
int NimbraLeaguePoints(const CNimbraLeagueClub& club);

/// One club of a league table: rank with the first three's trophies, emblem, nation, name, points, the
/// mark of what the season's end would bring it, its results, and the user's match against it on the day
/// shown (a start button, or the result). The user's own fixed row has no emblem, nation, start or state;
/// the parts that a layout leaves out are skipped. `m_category` is the row's place in the table.
class KZPCtrlItemLeague : public KZPCtrl {
public:
    Ref<KZPCtrlEmblem> m_ctrlEmblem; ///< optional
    Ref<Label> m_lblRank;
    Ref<Label> m_lblClubNation; ///< optional
    Ref<Label> m_lblClubName;   ///< optional
    Ref<Label> m_lblScore;
    std::array<Ref<Object>, 3> m_trmArraw; ///< up, stay, down
    std::array<Ref<Object>, 3> m_trmTropy; ///< first, second and third
    Ref<Label> m_lblWin;
    Ref<Label> m_lblDraw;
    Ref<Label> m_lblLose;
    Ref<Label> m_lblGoals;
    Ref<Label> m_lblLost;
    Ref<Label> m_lblTotal;
    Ref<KZPButtonMessage> m_btnStart; ///< optional; its parameter is the club id
    Ref<Sprite> m_sprState;           ///< optional
    Ref<Label> m_lblState;            ///< optional
    Ref<Label> m_lblRankState;        ///< optional

    /// `nLeagueID` and `nGroupID` are those of the table shown, which decide the mark.
    void SetData(int nLeagueID, int nGroupID, const CNimbraLeagueClub& cList);

private:
    void SetMatchState(int state);
    void SetMarks(int nLeagueID, int nGroupID, int rank);
};

} // namespace prxm2
