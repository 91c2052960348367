#pragma once

#include "engine/widgets/Label.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlList;

/// The season's best scorers and assisters of a mode, with their clubs. It asks the server for a list and
/// stays hidden until the list comes; each tab asks again.
class KZPCtrlPopupPlayerRank : public KZPCtrl {
public:
    static constexpr int kLeague = 0;
    static constexpr int kWorldRanking = 1;
    static constexpr int kTabGroup = 88;

    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_prefab; ///< a KZPCtrlItemPlayerRank
    Ref<Label> m_lblTitle;
    Ref<Object> m_trmNotRecord;
    int m_iLeagueType = kLeague;
    int m_iCurrentMainTab = 0; ///< 0 goals, 1 assists

    /// `iLeagueType` is kLeague or kWorldRanking. Asks for the goals.
    void SetPopup(int iLeagueType);
    void OnClickTab(int idx);

    /// The reply of either mode's record list: shows the popup with one row per player, in the list's order.
    void OnSetList(const CPlayerRecordList& cPlayerRecordList);

    void OnClickExit() override;
    void OnCreate() override;
};

/// One player of the records: the card, the place, the count and the club.
class KZPCtrlItemPlayerRank : public KZPCtrl {
public:
    Ref<KZPCtrlCard> m_ctrlPlayer;
    Ref<Label> m_lblRank;
    Ref<Label> m_lblPoint;
    Ref<Label> m_lblClubName;

    /// `rank` counts from 0; `rankType` is the tab.
    void SetData(const CPlayer& data, int rank, int leaugeType, int rankType);
};

} // namespace prxm2
