#pragma once

#include "engine/widgets/Label.h"
#include "net/records/MatchRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The club's recent world-ranking matches, in the server's order, or a marker when there are none.
class KZPCtrlLeaugeHistory : public KZPCtrl {
public:
    Ref<Object> m_pfItem; ///< a KZPCtrlItemLeagueHistory
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_trmZeroHistory;
    CMatchHistoryList m_cMatchHistoryList; ///< the last list shown

    void SetPopup(const CMatchHistoryList& cMatchHistoryList);
    void OnCreate() override;
};

/// One match: the opponent, the score, the points it brought and when it was played.
class KZPCtrlItemLeagueHistory : public KZPCtrl {
public:
    static constexpr int kGiveUpGoals = 15; ///< 0 against this many or more is a match given up

    Ref<Label> m_lblTargetName;
    Ref<Label> m_lblScore;
    Ref<Label> m_lblResult;
    Ref<Label> m_lblStartTime;

    void SetData(const CMatchHistory& data);

    /// "yyyy-MM-dd HH:mm:ss" as "MM.dd HH:mm"; "" for a time that is not written so.
    static std::string ShortTime(const std::string& matchTime);
};

} // namespace prxm2
