#pragma once

#include "club/KitCode.h"
#include "club/SquadEnums.h"
#include "core/Singleton.h"
#include "net/KZPWebServer.h"
#include "net/records/AssociationRecords.h"
#include "net/records/ClubRecords.h"
#include "net/records/PlayerRecords.h"
#include "tutorial/KZPTutorialManager.h"

namespace prxm2 {

/// Cards, shared with the list that they came from.
using Players = std::vector<std::shared_ptr<CPlayer>>;

/// The server's number for a buff.
enum class eKZPBuffEventID : int {};

/// Follows which footballers the club owns.
class PlayerCollection {
public:
    virtual ~PlayerCollection() = default;
    virtual void SetHasPlayerListup() = 0;
};

/// The user's club as the server last described it. Replies replace its records whole, and everyone else
/// only reads. Before the first reply every number is 0, every text empty, and there are no players.
class KZPClubManager : public Singleton<KZPClubManager>, public SignedInClub, public TutorialAlarm {
public:
    using Field = eKZPMSGClubInfo;

    // Signing in

    int m_nMyClubID = 0;
    int m_iGuestClubID = -1; ///< from the guest login's reply; -1 until it comes
    std::string m_szGuestAccount;
    std::string m_szPrevLoginTime;

    /// Asks for that club, or opens club creation when the id is 0 or less. Forgets the guest values.
    void SetMyClubID(int nMyClubID);
    int GetClubID() const override { return m_nMyClubID; }

    void SetDailyCount(const CDaily& cDaily);
    int GetDailyCount() const override { return m_nDailyCount; }

    /// Each tells of the day's reward or banner only once.
    bool IsDailyReceived() { return std::exchange(m_nDailyReward, 0) == 0; }
    bool IsOpenBanner() { return std::exchange(m_nBanner, 0) == 1; }

    // The club record

    std::shared_ptr<CClubInfo> m_cMyClubInfo = std::make_shared<CClubInfo>();
    double m_fLastUpdateTimeClub = 0; ///< the `Time::Now()` from which its cool-downs count

    void ReplaceMyClub(std::shared_ptr<CClubInfo> cMyClubInfo);

    /// Whether a record has come since the last call. Only the screen manager asks.
    bool IsDirty() { return m_cMyClubInfo->GetDirty(); }

    const std::string& GetClubSTR(Field eType) const { return m_cMyClubInfo->Text(eType); }
    int GetClubINT(Field eType) const { return m_cMyClubInfo->Int(eType); }
    int GetMannerPoint() const { return GetClubINT(Field::Manner); }
    int GetMannerPointCool() const { return GetClubINT(Field::MannerCool); }
    int GetGP() const { return GetClubINT(Field::GP); }
    int GetSP() const { return GetClubINT(Field::SP); }
    int GetTP() const { return GetClubINT(Field::TP); }
    int GetMP() const { return GetClubINT(Field::MP); }
    int GetMPCool() const { return GetClubINT(Field::MPCool); }
    int GetCP() const { return GetClubINT(Field::CP); }
    int GetCPCool() const { return GetClubINT(Field::CPCool); }
    int GetChangeClubNameFlag() const { return GetClubINT(Field::ChangeClubName); }
    const std::string& GetClubIntroduce() const { return GetClubSTR(Field::Introduce); }
    std::string GetClubNation() const;
    std::array<std::string, 4> GetEmblem() const { return m_cMyClubInfo->Texts<4>(Field::Emblem); }
    int GetUniformID(eUniformPos ePos) const;
    std::array<bool, 32> GetUniformParam() const; ///< element i: whether kit i + 1 is owned
    GroupBonus GetCollectionStat() const;
    GroupBonus GetATeamClearStat() const;
    int GetTournament512WinCount() const { return 0; }
    int GetTournament1024WinCount() const { return 0; }
    /// With the reply that the values came from, which their faults name.
    void CopyClubInfo(CClubInfo& outData) const { outData = *m_cMyClubInfo; }

    /// The first role that a player holds, or `None`.
    static eKZPRolePos GetPlayerRolePos(const CClubInfo& cClubInfo, int playerID);
    eKZPRolePos GetMyPlayerRollPos(int playerID) const { return GetPlayerRolePos(*m_cMyClubInfo, playerID); }
    eKZPRolePos GetPlayerRollPosByIndex(int playerIndex) const;

    // The players. A player's index is his position in this list, whose change flag is the card manager's.

    std::shared_ptr<CPlayerList> m_cMyPlayerList = std::make_shared<CPlayerList>();
    PlayerCollection* m_collection = nullptr;

    /// A squad that is not 18 strong is filled up from the reserve, on this device only.
    void ReplaceMyPlayerList(std::shared_ptr<CPlayerList> cMyPlayerList);

    /// An unknown id gives the first player. Both throw DataError rather than give null.
    std::shared_ptr<CPlayer> GetPlayerbyPlayerID(int nFindPlayerID) const;
    std::shared_ptr<CPlayer> GetPlayerbyIndex(int nFindIndex) const { return (*m_cMyPlayerList)[nFindIndex]; }
    int GetPlayerIndexbyPlayerID(int nFindPlayerID) const; ///< or -1

    Players GetSquadPlayerList() const;   ///< by slot
    Players GetReservePlayerList() const; ///< by natural position, without those in training

    /// What a card's engravings, or its training camps, add to each group. An unknown kind adds nothing.
    static GroupBonus GetEngraveStat(const CPlayer& player);
    static GroupBonus GetTrainingStat(const CPlayer& player);

    // Alarms, inventory and buildings. Each is absent until its first reply.

    std::shared_ptr<CClubAlarm> m_cMyAlram;
    bool bInitAlarm = false;
    CInventoryList m_listInven;
    std::shared_ptr<CBuildingList> cBuildingList;
    double m_fLastUpdateTimeBuilding = 0;

    void ReplaceMyAlarm(std::shared_ptr<CClubAlarm> list);

    /// Switches an alarm off, here and on the server. Does nothing before the first alarm record.
    void UpdateMyAlarm(eKZPMSGClubAlarm eType);
    void ClearTutorialAlarm() override { UpdateMyAlarm(eKZPMSGClubAlarm::Tutorial); }

    /// Two rows or more are the whole inventory. One row only changes the count of an item already there.
    void SetInvenInfo(const CInventoryList& list);
    int GetInvenCount(int iGetItemID) const;

    // Buffs and badges. No reply fills these yet, and while they are absent the getters give false or 0.

    std::shared_ptr<CBuffEventInfoList> m_cBuffList;
    std::shared_ptr<CLastSeasonRankInfo> m_cLastSeasonRankInfo;
    std::shared_ptr<CAssociationBuildingInfo> cAssociationBuildingInfo;
    bool m_bAssosiationInvitate = false;

    bool IsEnableBuff(eKZPBuffEventID eType) const;

    /// The level of the association's building while its effect runs, and otherwise 0.
    int IsEnableAssosiationBuff_SP() const;
    int IsEnableAssosiationBuff_EXP() const;

    /// How many of last season's ranks earn a badge.
    static int IsValidBadge(const CLastSeasonRankInfo* info);
    int GetChatBadgeIndex() const { return IsValidBadge(m_cLastSeasonRankInfo.get()); }

    // Chat

    int GetChannelID() const { return m_nChannelID; }
    void SetChannelID(int nChannelID); ///< and starts reading it afresh
    int GetLastChatID() const { return m_nLastChatID; }
    void SetLastChatID(int chatID) { m_nLastChatID = chatID; }
    int GetChatColorIndex() const;
    void SetChatColorIndex(int index);

    // What Home has learnt about the match modes

    bool IsNimbraLeagueNotYet() const { return m_bNimbraLeagueNotYet; }
    void SetNimbraLeagueNotYet(bool notYet) { m_bNimbraLeagueNotYet = notYet; }
    bool IsNimbraLeagueLock() const { return m_bNimbraLeagueLock; }
    void SetNimbraLeagueLock(bool locked) { m_bNimbraLeagueLock = locked; }
    bool IsWorldRankingLock() const { return m_bWorldRankingLock; }
    void SetWorldRankingLock(bool locked) { m_bWorldRankingLock = locked; }
    bool IsInfinityLock() const { return m_bInfinityLock; }
    void SetInfinityLock(bool locked) { m_bInfinityLock = locked; }

private:
    int m_nDailyCount = 0;
    int m_nDailyReward = 0;
    int m_nBanner = 0;
    int m_nLastChatID = 0;
    int m_nChannelID = 1;
    bool m_bNimbraLeagueNotYet = false;
    bool m_bNimbraLeagueLock = false;
    bool m_bWorldRankingLock = false;
    bool m_bInfinityLock = false;
};

/// The natural position of a card's footballer.
eKZPPosition PositionOf(const CPlayer& player);

namespace KZPGlobal {

/// Whether a rewarded advert is skipped, and its reward given at once.
bool IsAdsPass();

} // namespace KZPGlobal
} // namespace prxm2
