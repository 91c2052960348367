/*
 * Takes in the server's records about the user's club and turns their raw fields into answers for
 * the screens. SetMyClubID starts the flow: it either asks for the club or opens club creation.
 * Replies then swap in fresh records, and a new club record also resets the cool-down clock and
 * refreshes entry 0 of the tactics mirror. Getters compute from the current record on each call,
 * so nothing needs refreshing after a replacement. The club record starts as an empty object and
 * is read directly, while records that start out null are tested first.
 */
#include "club/KZPClubManager.h"

#include "club/KZPTacticsManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// A building's level is followed by the seconds that its effect still runs.
int RunningLevel(const CAssociationBuildingInfo* buildings, eKZPMSGAssociationBuildingInfo building) {
    // The field after the level holds the remaining seconds: level 3 with 0 seconds left gives 0,
    // and with 40 left gives 3. A missing record also gives 0.
    return buildings && buildings->Int(building + 1) != 0 ? buildings->Int(building) : 0;
}

} // namespace

void KZPClubManager::SetMyClubID(int nMyClubID) {
    m_nMyClubID = nMyClubID;
    if (nMyClubID <= 0)
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::CreateClub);
    else
        KZPWebServer::inst().RequestMyClubTotalData(nMyClubID);
    m_iGuestClubID = -1;
    m_szGuestAccount.clear();
}

void KZPClubManager::SetDailyCount(const CDaily& cDaily) {
    using enum eKZPMSGDaily;
    // A new record sets the reward and banner numbers again after IsDailyReceived and IsOpenBanner
    // have zeroed them.
    m_szPrevLoginTime = cDaily.Text(PrevLoginTime);
    m_nDailyCount = cDaily.Int(DailyCount);
    m_nDailyReward = cDaily.Int(DailyReward);
    m_nBanner = cDaily.Int(Banner);
}

// The new record must not be null, since it is used at once. Its dirty mark is what IsDirty later
// reports to the screen manager.
void KZPClubManager::ReplaceMyClub(std::shared_ptr<CClubInfo> cMyClubInfo) {
    m_cMyClubInfo = std::move(cMyClubInfo);
    m_cMyClubInfo->SetDirty();
    // Cool-downs in the record count from its arrival, so the time must be taken with each
    // replacement.
    m_fLastUpdateTimeClub = Time::Now();
    KZPTacticsManager::inst().SetTeamTactics(0, m_cMyClubInfo->Ints<2>(Field::Attack),
                                             m_cMyClubInfo->Ints<Index(eKZPRolePos::Num)>(Field::Captain));
}

std::string KZPClubManager::GetClubNation() const {
    return KZPGlobal::ParseClubNation(GetClubSTR(Field::Nation));
}

int KZPClubManager::GetUniformID(eUniformPos ePos) const {
    // Parsing gives three kits whatever the text holds, so only a position outside Home, Away and
    // GK makes `at` throw.
    return ParsingUniformParam(GetClubSTR(Field::Uniform)).at(Index(ePos));
}

std::array<bool, 32> KZPClubManager::GetUniformParam() const {
    // Bit i stands for kit i + 1: the number 5 has bits 0 and 2 set, so kits 1 and 3 are owned.
    // The unsigned form lets a negative number carry kit 32 in its top bit.
    const auto bits = static_cast<std::uint32_t>(GetClubINT(Field::UniformParam));
    std::array<bool, 32> owned{};
    for (size_t bit = 0; bit < owned.size(); ++bit)
        owned[bit] = (bits >> bit & 1) != 0;
    return owned;
}

GroupBonus KZPClubManager::GetCollectionStat() const {
    // Reads five neighbouring fields starting at the attack one, so the record must keep them
    // together in `StatGroup` order.
    return m_cMyClubInfo->Ints<kStatGroupCount>(Field::CollectionAttack);
}

GroupBonus KZPClubManager::GetATeamClearStat() const {
    return m_cMyClubInfo->Ints<kStatGroupCount>(Field::ATeamClearAttack);
}

eKZPRolePos KZPClubManager::GetPlayerRolePos(const CClubInfo& cClubInfo, int playerID) {
    const RoleHolders holders = cClubInfo.Ints<Index(eKZPRolePos::Num)>(Field::Captain);
    const auto found = std::ranges::find(holders, playerID);
    // The offset in the array is the role's number, as Captain is 0. A player who is both Captain
    // and ThrowerLeft is reported as Captain.
    return found == holders.end() ? eKZPRolePos::None : static_cast<eKZPRolePos>(found - holders.begin());
}

eKZPRolePos KZPClubManager::GetPlayerRollPosByIndex(int playerIndex) const {
    return GetMyPlayerRollPos(GetPlayerbyIndex(playerIndex)->Int(eKZPMSGPlayer::ID));
}

void KZPClubManager::ReplaceMyAlarm(std::shared_ptr<CClubAlarm> list) {
    m_cMyAlram = std::move(list);
    bInitAlarm = true;
}

void KZPClubManager::UpdateMyAlarm(eKZPMSGClubAlarm eType) {
    // The alarm record is null until the first reply, and this flag guards the access below.
    if (!bInitAlarm)
        return;
    // The local alarm goes off at once, without waiting for the server's answer.
    m_cMyAlram->Set(eType, 0);
    KZPWebServer::inst().RequestUpdateMyClubAlarm(eType);
}

void KZPClubManager::SetInvenInfo(const CInventoryList& list) {
    using enum eKZPMSGInventory;
    // An empty list falls through both branches and leaves the inventory as it was.
    if (list.nCount() >= 2) {
        m_listInven = list;
    } else if (const auto update = list.First()) {
        for (const auto& row : m_listInven) {
            // The count is overwritten, not added: a row with item 7 and count 3 leaves 3 of item
            // 7. An item that is not listed is not inserted.
            if (row->Int(InventoryItemID) == update->Int(InventoryItemID))
                row->Set(InventoryItemCount, update->Text(InventoryItemCount));
        }
    }
}

int KZPClubManager::GetInvenCount(int iGetItemID) const {
    // Stays 0 for an item without a row. If several rows share the id, the last one counts, with
    // no summing.
    int count = 0;
    for (const auto& row : m_listInven) {
        if (row->Int(eKZPMSGInventory::InventoryItemID) == iGetItemID)
            count = row->Int(eKZPMSGInventory::InventoryItemCount);
    }
    return count;
}

bool KZPClubManager::IsEnableBuff(eKZPBuffEventID eType) const {
    return m_cBuffList && m_cBuffList->Find(eKZPMSGBuffEventInfo::BuffEventID, static_cast<int>(eType));
}

int KZPClubManager::IsEnableAssosiationBuff_SP() const {
    return RunningLevel(cAssociationBuildingInfo.get(), eKZPMSGAssociationBuildingInfo::FootballStadium);
}

int KZPClubManager::IsEnableAssosiationBuff_EXP() const {
    return RunningLevel(cAssociationBuildingInfo.get(), eKZPMSGAssociationBuildingInfo::TrainingCenter);
}

int KZPClubManager::IsValidBadge(const CLastSeasonRankInfo* info) {
    using enum eKZPMSGLastSeasonRankInfo;
    // Each pair is a rank field and the worst rank that still earns its badge.
    constexpr std::pair<eKZPMSGLastSeasonRankInfo, int> kLowestRankWithBadge[] = {
        {Tournament512Rank, 2}, {Tournament1024Rank, 2}, {LeagueRank, 5},
        {NBLeagueRank, 5},      {InfinityTotalRank, 5},  {ATeamRank, 3},
    };
    int badges = 0;
    for (const auto& [field, lowest] : kLowestRankWithBadge) {
        const int rank = info ? info->Int(field) : 0;
        // Rank 0 earns nothing, so it must be excluded before the comparison. An ATeamRank of 3
        // adds one badge and 4 adds none; a null record makes all the ranks 0.
        badges += rank != 0 && rank <= lowest;
    }
    return badges;
}

void KZPClubManager::SetChannelID(int nChannelID) {
    m_nChannelID = nChannelID;
    // The last chat id belongs to the channel being left, so it goes back to 0 with every change,
    // even to the same channel.
    m_nLastChatID = 0;
}

// The colour is kept in the data manager, and this class holds no copy.
int KZPClubManager::GetChatColorIndex() const {
    return KZPDataManager::inst().m_chatColor;
}

void KZPClubManager::SetChatColorIndex(int index) {
    KZPDataManager::inst().m_chatColor = index;
}

ENGINE_COMPONENT(KZPClubManager, Component) {}

// Any one of three grounds is enough: subscription time left, the package type, or the basic
// tutorial being in progress. Before the first club reply the subscription reads as 0 and cannot
// count.
bool KZPGlobal::IsAdsPass() {
    return KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::SubscriptionCool) > 0 ||
           State().PACKAGE_TYPE == ePACKAGE_TYPE::OneStore ||
           KZPTutorialManager::inst().IsProgress(eTutorialStage::Basic);
}

} // namespace prxm2
