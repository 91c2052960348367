#pragma once

#include <vector>

#include "engine/widgets/Label.h"
#include "net/records/InfinityRecords.h"
#include "net/records/SeasonRecords.h"
#include "net/records/TournamentRecords.h"
#include "ui/KZPCtrl.h"

/// The boxes on Home that tell how the club stands in each mode. Filling one also sets that mode's lock.
namespace prxm2 {

class ModeBox : public KZPCtrl {
public:
    enum class eContent { Running, Off, NotTakingPart };

    std::vector<Ref<Object>> m_trmContents; ///< by eContent

protected:
    /// Shows that group alone, and tells whether it is the running season's.
    bool ShowContent(eContent content) const;
};

class KZPCtrlDisplayNBLeagueInfo : public ModeBox {
public:
    Ref<Label> m_lblTitle, m_lblRank, m_lblMatchCount;

    void SetData(const CHomeNimbraLeagueInfo& info);
};

class KZPCtrlDisplayWorldRankingInfo : public ModeBox {
public:
    Ref<Label> m_lblRank, m_lblPoint, m_lblMatchCount;

    void SetData(const CHomeWorldRankingInfo& info);
};

class KZPCtrlDisplayTournamentInfo : public ModeBox {
public:
    Ref<Label> m_lblTitle, m_lblContent;

    /// Shows the first tournament that is open or being played.
    void SetData(const CHomeTournamentInfoList& list);
};

class KZPCtrlDisplayInfinityInfo : public ModeBox {
public:
    Ref<Label> m_lblRank, m_lblRecord, m_lblRanking;
    Ref<Object> m_newSeason, m_btnShotcut;

    void SetData(const CHomeInfinityInfo& info);
};

} // namespace prxm2
