/*
 * Works out whether the club owns a player it could still register in a collection.
 * SetHasPlayerListup records which ability thresholds the owned players reach, and
 * OnSetCollectionInfo records which licences are registered. IsHasPlayer joins the two, and
 * CheckCurrentEnable runs it over the collection table, first asking the server for the progress
 * if none has come.
 */
#include "growth/collection/KZPCollectionManager.h"

#include "club/Abilities.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "net/ReplyTable.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kReserve = 1000;
constexpr double kAnswerWait = 20; ///< seconds; longer than the server client's own repeat

// Only an exact threshold matches; for another value the -1 makes IsHasPlayer answer false.
int ThresholdIndex(int limitStat) {
    const auto& limits = KZPCollectionManager::m_limitStats;
    const auto found = std::ranges::find(limits, limitStat);
    return found == limits.end() ? -1 : static_cast<int>(found - limits.begin());
}

} // namespace

void KZPCollectionManager::SetHasPlayerListup() {
    m_mapHasPlayers.clear();
    for (const auto& player : *KZPClubManager::inst().m_cMyPlayerList) {
        // The entry is made before the formation test, so a player outside the reserve is listed
        // too but sets no flags. Players sharing a licence add to the same flags.
        Flags& flags = m_mapHasPlayers[player->Int(eKZPMSGPlayer::License)];
        if (player->Int(eKZPMSGPlayer::Formation) != kReserve)
            continue;
        for (int group = 0; group < kGroups; ++group) {
            const int ability = KZPGlobal::GetPositionAbility(*player, group, true);
            for (size_t t = 0; t < m_limitStats.size(); ++t) {
                if (ability >= m_limitStats[t])
                    flags[group * m_limitStats.size() + t] = true;
            }
        }
    }
}

void KZPCollectionManager::OnSetCollectionInfo(const CCollectionList& list) {
    if (!m_mapRegisterProgress)
        m_mapRegisterProgress.emplace();
    for (const auto& row : list) {
        // Each row holds five pairs of licence and flag from index 1 on: pair 2 reads the licence
        // at 5 and its flag at 6.
        for (int pair = 0; pair < 5; ++pair)
            (*m_mapRegisterProgress)[row->IntAt(1 + 2 * pair)] = row->IntAt(2 + 2 * pair) == 1;
    }
    m_bRequestPos = true;
}

bool KZPCollectionManager::IsRegistered(int iLicense) const {
    if (!m_mapRegisterProgress)
        return false;
    const auto found = m_mapRegisterProgress->find(iLicense);
    return found != m_mapRegisterProgress->end() && found->second;
}

bool KZPCollectionManager::IsHasPlayer(int iLicense, int limitStat, int statType) const {
    const int t = ThresholdIndex(limitStat);
    if (t < 0 || statType < 1 || statType > kGroups || !m_mapRegisterProgress)
        return false;
    const auto owned = m_mapHasPlayers.find(iLicense);
    const auto listed = m_mapRegisterProgress->find(iLicense);
    // statType counts from 1 and the stored groups from 0, so statType 2 reads the flags of group
    // 1. The licence must also be listed as unregistered; one missing from the progress does not
    // count.
    return owned != m_mapHasPlayers.end() && owned->second[(statType - 1) * m_limitStats.size() + t] &&
           listed != m_mapRegisterProgress->end() && !listed->second;
}

Routine KZPCollectionManager::CheckCurrentEnable() {
    if (!m_bRequestPos) {
        // Cleared before asking, or an earlier refusal would end the new wait at once.
        m_bRequestRefused = false;
        KZPWebServer::inst().RequestCollectionInfo();
        const double asked = Time::Now();
        co_await Until([this, asked] {
            return m_bRequestPos || m_bRequestRefused || Time::Now() - asked > kAnswerWait;
        });
    }
    // This also runs after a refusal or timeout. Without a progress map IsHasPlayer is false for
    // every licence, so the result stays false.
    m_bRegisterable = false;
    for (const sDataCollection& row : KZPDataManager::inst().m_mapCollection) {
        for (const int licence : row.iPlayerLicense) {
            // Licence 0 is an empty slot and is passed over.
            if (licence != 0 && IsHasPlayer(licence, row.iStatsValue, row.iStatIndex)) {
                m_bRegisterable = true;
                co_return;
            }
        }
    }
}

void AddCollectionReplies(ReplyTable& replies) {
    replies.Add(
        eKZPMessage::CollectionInfo,
        [](const Reply& reply) {
            KZPCollectionManager::inst().OnSetCollectionInfo(*reply.Read<CCollectionList>());
            if (auto* screen =
                    KZPPanelManager::inst().GetEnablePanel<CollectionDisplay>(eKZPPanel::Collection))
                screen->OnUpdateProperty();
        },
        [](const Reply& reply) {
            KZPCollectionManager::inst().OnRefuseCollectionInfo();
            ToastRefusal(reply);
        });
}

ENGINE_COMPONENT(KZPCollectionManager, Component) {}

} // namespace prxm2
