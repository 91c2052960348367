#pragma once

#include <array>
#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "net/records/EventRecords.h"
#include "net/records/InfinityRecords.h"
#include "net/records/MatchRecords.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One club of a ranking: its emblem, name, nation, rank and score. The user's own club has a red rank and a
/// check mark. The rankings of the world, the national teams and the events also crown the first three.
class KZPCtrlItemRankFriend : public KZPCtrl {
public:
    Ref<KZPCtrlEmblem> m_ctrlEmblem;
    Ref<Label> m_lblClubName;
    Ref<Label> m_lblScore;
    Ref<Label> m_lblGoal; ///< optional; only the world ranking counts goals
    Ref<Label> m_lblLost; ///< optional
    Ref<Label> m_lblNation;
    Ref<Sprite> m_sprCheckMark;
    Ref<Label> m_lblRank;
    std::array<Ref<Object>, 3> m_trmTropy; ///< first, second and third

    void SetData(const CWorldRankingRanker& ranker);
    void SetData(const CATeamRanker& ranker);
    void SetData(const CEventRanker& ranker);

    /// Its record carries one emblem field, which is drawn as the start of an emblem code.
    void SetData(const CInfinityRanker& ranker);

private:
    struct sShown {
        int clubID = 0;
        std::string name;
        std::string nation;
        std::string rank;
        std::string score;
        bool crowns = true; ///< whether the first three get their trophies
    };

    void Show(const sShown& shown);
};

} // namespace prxm2
