#pragma once

#include <array>
#include <map>
#include <optional>

#include "club/KZPClubManager.h"
#include "core/Singleton.h"
#include "engine/scene/Routine.h"
#include "net/records/MarketRecords.h"

namespace prxm2 {

class ReplyTable;

/// The collection screen, told of each CollectionInfo reply while it is shown.
class CollectionDisplay {
public:
    virtual ~CollectionDisplay() = default;
    virtual void OnUpdateProperty() = 0;
};

/// Which licences of the collections are registered, and which thresholds the club's reserve cards reach; and
/// from those, whether anything can be registered now. One instance for the run.
class KZPCollectionManager : public Singleton<KZPCollectionManager>, public PlayerCollection {
public:
    static constexpr int kGroups = 5;
    static constexpr std::array<int, 9> m_limitStats{15, 20, 25, 30, 32, 35, 40, 45, 50};
    using Flags = std::array<bool, kGroups * m_limitStats.size()>;

    std::map<int, Flags> m_mapHasPlayers;                     ///< flag (group × 9 + threshold) by licence
    std::optional<std::map<int, bool>> m_mapRegisterProgress; ///< registered, by licence; absent until asked
    bool m_bRequestPos = false;                               ///< a CollectionInfo reply has been taken in
    bool m_bRequestRefused = false;                           ///< the last CollectionInfo was refused
    static inline bool m_bRegisterable = false;

    void SetHasPlayerListup() override;
    void OnSetCollectionInfo(const CCollectionList& list);
    void OnRefuseCollectionInfo() { m_bRequestRefused = true; }

    /// A threshold that is not one of the nine, a group outside 1 to 5 or an unlisted licence gives false.
    bool IsHasPlayer(int iLicense, int limitStat, int statType) const;
    bool IsRegistered(int iLicense) const;

    /// Asks for the collections while none have come, and then works out m_bRegisterable. A refused or
    /// unanswered request ends the wait, and the next check asks again.
    Routine CheckCurrentEnable();
};

void AddCollectionReplies(ReplyTable& replies);

} // namespace prxm2
