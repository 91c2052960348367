/*
 * Turns typed C++ arguments into named fields and hands them to the virtual Call, which a derived
 * class has to implement. The methods defined here only pack what they are given: they check no
 * ranges and return nothing, so the caller has to pass valid values. Message names and field names
 * are part of the protocol, and changing either changes what the server receives. Calls share a
 * little state, above all the match result id, which is stored after a match starts and read by
 * the later reward request.
 */
#pragma once

#include <map>

#include "net/CallArguments.h"
#include "net/records/CallEnums.h"
#include "net/records/ClubRecords.h"

namespace prxm2 {

/// What the login calls tell the server about this device.
struct DeviceFacts {
    std::string deviceID;
    std::string networkCountry;
    std::string pushToken;
    int pushSetting = 0; ///< 2 for on, 0 for off
};

/// The catalogue of the game server's calls: `Request<Name>` sends `eKZPMessage::<Name>` to "<Name>.php" with
/// the fields given here, in this order. A request returns at once and its reply is handled in a later
/// frame. One that cannot be built (no login key yet, an array too short) throws DataError and sends nothing.
class ServerCalls {
    using enum eKZPMessage;
    using Text = const std::string&;
    using Ints = std::span<const int>;

public:
    // RequestDuplicateClubName and RequestCreateClub send this as "Account", so it has to be set
    // before either is called. RequestAccountLogin takes the account as an argument and does not
    // store it here.
    std::string m_szAccount;   ///< who is signed in; for a guest it is a credential, so it is never logged
    // RequestMatchReward passes on whatever is here without checking it, so a call made before any
    // id is stored sends -1.
    int m_nMatchResultID = -1; ///< from the `MatchStart` reply, or from a stored result that is sent again

    // clang-format off

    // Accounts
    void RequestNewAccount(Text szAccount, Text szPassword);
    // Passes on the two texts alone and does not go through CallFromDevice, so no DeviceFacts are
    // among the arguments given to Call.
    void RequestAccountLogin(Text szAccount, Text szPassword) {
        Call(AccountLogin, {{"Account", szAccount}, {"Password", szPassword}});
    }
    void RequestGuestLogin(Text szAccount);
    void RequestGoogleLogin(Text szAccount);
    void RequestFacebookLogin(Text szAccount);
    // Both accounts are plain texts, so swapped ones would compile: the Google account comes first
    // and the guest account second. The Facebook request below keeps the same order.
    void RequestGuestChangeGoogleLogin(Text szGoogleAccount, Text szGuestAccount);
    void RequestGuestChangeFacebookLogin(Text szFacebookAccount, Text szGuestAccount);
    void RequestDuplicateClubName(Text szClubName) {
        Call(DuplicateClubName, {{"Account", m_szAccount}, {"ClubName", szClubName}});
    }
    void RequestCreateClub(Text szClubName, int nDeckSet) {
        Call(CreateClub, {{"Account", m_szAccount}, {"ClubName", szClubName}, {"DeckSet", nDeckSet}});
    }
    // Takes the club's id from the caller, since this class keeps none. RequestMyClubData and
    // RequestMyClubInfo pass no id at all.
    void RequestMyClubTotalData(int nMyClubID) { Call(MyClubTotalData, {{"ClubID", nMyClubID}}); }
    void RequestFCMRegister(int nFCMRegister);
    // Goes straight to Call without asking the user anything, so any confirmation has to happen
    // before this is called.
    void RequestDeleteAccount() { Call(DeleteAccount); }

    // The own club
    void RequestMyClubData() { Call(MyClubData); }
    void RequestMyClubInfo() { Call(MyClubInfo); }
    void RequestMyClubState() { Call(MyClubState); }
    void RequestMyPlayerList() { Call(MyPlayerList); }
    void RequestMyClubAlarm() { Call(MyClubAlarm); }
    // The enumerator's number is what gets passed, so renumbering eKZPMSGClubAlarm would change
    // this request without a compile error. The same holds for the match types and the chat type
    // that are cast further down.
    void RequestUpdateMyClubAlarm(eKZPMSGClubAlarm eUpdateAlarmType) {
        Call(UpdateMyClubAlarm, {{"UpdateAlarmType", static_cast<int>(eUpdateAlarmType)}});
    }
    void RequestHomeInfo() { Call(HomeInfo); }
    void RequestUpdateMannerPoint() { Call(UpdateMannerPoint); }
    void RequestUpdateTotalStatsSum(int nUpdateTotalStatsSum) {
        Call(UpdateTotalStatsSum, {{"UpdateTotalStatsSum", nUpdateTotalStatsSum}});
    }

    // Club and player edits
    void RequestChangeClubName(Text szChangeClubName) {
        Call(ChangeClubName, {{"ChangeClubName", szChangeClubName}});
    }
    // The emblem is a number but its three parameters are texts. All four are passed each time, so
    // a caller that wants to change one still has to supply the others.
    void RequestChangeEmblem(int nEmblem, Text szEmblemParam1, Text szEmblemParam2, Text szEmblemParam3) {
        Call(ChangeEmblem, {{"Emblem", nEmblem}, {"EmblemParam1", szEmblemParam1},
                            {"EmblemParam2", szEmblemParam2}, {"EmblemParam3", szEmblemParam3}});
    }
    void RequestChangeUniform(int nUniform) { Call(ChangeUniform, {{"Uniform", nUniform}}); }
    void RequestChangePlayerName(int nPlayerID, Text szChangePlayerName) {
        Call(ChangePlayerName, {{"PlayerID", nPlayerID}, {"ChangePlayerName", szChangePlayerName}});
    }
    // The player comes first and the new value second, as in the other player edits. Here both are
    // ints: (1204, 10) passes PlayerID 1204 and ChangePlayerNo 10, and swapped arguments would
    // compile just as well.
    void RequestChangePlayerNo(int nPlayerID, int nChangePlayerNo) {
        Call(ChangePlayerNo, {{"PlayerID", nPlayerID}, {"ChangePlayerNo", nChangePlayerNo}});
    }
    void RequestChangePlayerLock(int nPlayerID, int nChangePlayerLock) {
        Call(ChangePlayerLock, {{"PlayerID", nPlayerID}, {"ChangePlayerLock", nChangePlayerLock}});
    }
    void RequestChangePlayerPrivateTactics(int nPlayerID, Text szChangePlayerPrivateTactics) {
        Call(ChangePlayerPrivateTactics, {{"PlayerID", nPlayerID},
                                          {"ChangePlayerPrivateTactics", szChangePlayerPrivateTactics}});
    }
    /// Takes 18 players, their 18 slots, and the nine role holders in `eKZPRolePos` order.
    void RequestSaveSquad(Ints nPlayerID, Ints nPlayerFormation, int nAttack, int nDefense, Ints nTeamRoll);
    void RequestSellPlayer(int nPlayerID) { Call(SellPlayer, {{"PlayerID", nPlayerID}}); }

    // Opponents and the course of a match
    void RequestFriendlyMatchTeamInfo(int nMatchClubID) {
        Call(FriendlyMatchTeamInfo, {{"MatchClubID", nMatchClubID}});
    }
    // The opponent is named by a different field for each kind of match: MatchClubID for friendly
    // and NimbraLeague matches, ArcadeID or ATeamID here, and none for the world ranking.
    void RequestArcadeMatchTeamInfo(int nArcadeID) { Call(ArcadeMatchTeamInfo, {{"ArcadeID", nArcadeID}}); }
    void RequestATeamMatchTeamInfo(int nATeamID) { Call(ATeamMatchTeamInfo, {{"ATeamID", nATeamID}}); }
    void RequestWorldRankingMatchTeamInfo() { Call(WorldRankingMatchTeamInfo); }
    void RequestNimbraLeagueMatchTeamInfo(int nMatchClubID) {
        Call(NimbraLeagueMatchTeamInfo, {{"MatchClubID", nMatchClubID}});
    }
    /// Dropped within 3 s of the last one accepted, since each costs match points.
    void RequestMatchStart(eKZPMatchType nMatchType, int nMatchClubID);
    // Names the match by its type and club and leaves out m_nMatchResultID, unlike
    // RequestMatchReward.
    void RequestMatchGiveup(eKZPMatchType nMatchType, int nMatchClubID) {
        Call(MatchGiveup, {{"MatchType", static_cast<int>(nMatchType)}, {"MatchClubID", nMatchClubID}});
    }
    // This overload is for a score without player records; the longer one takes a count and three
    // arrays after the same four arguments.
    void RequestMatchResult(eKZPMatchType nMatchType, int nMatchClubID, int nHomeScore, int nAwayScore);
    void RequestMatchResult(eKZPMatchType nMatchType, int nMatchClubID, int nHomeScore, int nAwayScore,
                            int nRecordCount, Ints nRecordPlayerID, Ints nRecordGoal, Ints nRecordAssist);
    // Reads m_nMatchResultID at the moment of the call, so it has to come after this match's id is
    // stored and before another match replaces it. With 57 stored it passes MatchResultID 57; once
    // a further `MatchStart` reply has stored 58, the same call names 58.
    void RequestMatchReward(eKZPMatchType nMatchType, int nMatchClubID) {
        Call(MatchReward, {{"MatchType", static_cast<int>(nMatchType)}, {"MatchResultID", m_nMatchResultID},
                           {"MatchClubID", nMatchClubID}});
    }
    void RequestAutoMatch() { Call(AutoMatch); }

    // Arcade and national teams
    void RequestArcadeInfo() { Call(ArcadeInfo); }
    void RequestArcadeMissionList(int nArcadeID) { Call(ArcadeMissionList, {{"ArcadeID", nArcadeID}}); }
    // Ints is a std::span, which views the caller's array and owns nothing, so the array has to
    // stay alive for the whole call. A vector or a std::array converts by itself, but a single int
    // does not.
    void RequestArcadeMissionClear(int nArcadeID, Ints nArcadeMissionClearIndex);
    void RequestArcadeMissionComplete(int nArcadeID, int nArcadeMissionCompleteIndex) {
        Call(ArcadeMissionComplete, {{"ArcadeID", nArcadeID},
                                     {"ArcadeMissionCompleteIndex", nArcadeMissionCompleteIndex}});
    }
    void RequestATeamInfo() { Call(ATeamInfo); }
    // Neither value is checked here, so a count of zero or below would be passed on as it is.
    void RequestATeamTicket(int nNationID, int nCount) {
        Call(ATeamTicket, {{"NationID", nNationID}, {"Count", nCount}});
    }
    void RequestATeamReward() { Call(ATeamReward); }

    // World ranking
    void RequestWorldRankingInfo() { Call(WorldRankingInfo); }
    void RequestWorldRankingHistory() { Call(WorldRankingHistory); }
    void RequestWorldRankingJoin() { Call(WorldRankingJoin); }
    // The ranker type, like the record types in the calls below, is a plain int in this interface,
    // so the compiler cannot catch a number meant for another call.
    void RequestWorldRankingRankerList(int nRankerType) {
        Call(WorldRankingRankerList, {{"RankerType", nRankerType}});
    }
    void RequestWorldRankingPlayerRecordList(int nRecordType) {
        Call(WorldRankingPlayerRecordList, {{"RecordType", nRecordType}});
    }
    void RequestWorldRankingSeasonHistory() { Call(WorldRankingSeasonHistory); }
    void RequestWorldRankingNewSeasonAlarm() { Call(WorldRankingNewSeasonAlarm); }

    // NimbraLeague
    void RequestNimbraLeagueInfo() { Call(NimbraLeagueInfo); }
    // Three ints in a row, in the order league, group, daily: (3, 12, 1) passes LeagueID 3,
    // GroupID 12 and Daily 1. RequestNimbraLeagueOtherLeagueInfo takes the first two alone.
    void RequestNimbraLeagueClubList(int nLeagueID, int nGroupID, int nDaily) {
        Call(NimbraLeagueClubList, {{"LeagueID", nLeagueID}, {"GroupID", nGroupID}, {"Daily", nDaily}});
    }
    void RequestNimbraLeagueOtherLeagueInfo(int nLeagueID, int nGroupID) {
        Call(NimbraLeagueOtherLeagueInfo, {{"LeagueID", nLeagueID}, {"GroupID", nGroupID}});
    }
    void RequestNimbraLeaguePlayerRecordList(int nRecordType) {
        Call(NimbraLeaguePlayerRecordList, {{"RecordType", nRecordType}});
    }
    void RequestNimbraLeagueSeasonHistory() { Call(NimbraLeagueSeasonHistory); }
    void RequestNimbraLeagueNewSeasonAlarm() { Call(NimbraLeagueNewSeasonAlarm); }

    // Tournaments
    void RequestTournamentInfo() { Call(TournamentInfo); }
    // The sum is not computed here, so it is only as recent as the figure that the caller holds.
    void RequestTournamentJoin(int nTournamentType, int nTotalStatsSum) {
        Call(TournamentJoin, {{"TournamentType", nTournamentType}, {"TotalStatsSum", nTotalStatsSum}});
    }
    void RequestTournamentMatchResultList(int nTournamentType) {
        Call(TournamentMatchResultList, {{"TournamentType", nTournamentType}});
    }
    void RequestTournamentWinnerList() { Call(TournamentWinnerList); }
    void RequestTournamentSeasonHistory() { Call(TournamentSeasonHistory); }

    // Potential and combining
    void RequestPotentialExp(int nPlayerID, int nConsumeCount, Ints arConsumePlayerID, int nExp10Count,
                             int nExp20Count, int nExp30Count, int nExp50Count, int nExp100Count);
    void RequestPotentialBreakthrough(int nPlayerID) {
        Call(PotentialBreakthrough, {{"PlayerID", nPlayerID}});
    }
    void RequestPotentialStats(int nPlayerID, int nAllStats) {
        Call(PotentialStats, {{"PlayerID", nPlayerID}, {"AllStats", nAllStats}});
    }
    void RequestPotentialInitialization(int nPlayerID) {
        Call(PotentialInitialization, {{"PlayerID", nPlayerID}});
    }
    // The player to be consumed is the second argument. Both ids are ints, so swapping them
    // compiles and would offer up the wrong player.
    void RequestCombine(int nPlayerID, int nConsumePlayerID) {
        Call(Combine, {{"PlayerID", nPlayerID}, {"ConsumePlayerID", nConsumePlayerID}});
    }

    // Training camps
    void RequestTrainingSelect(int nPlayerID, int nTrainingID, int nTrainingSlot) {
        Call(TrainingSelect, {{"PlayerID", nPlayerID}, {"TrainingID", nTrainingID},
                              {"TrainingSlot", nTrainingSlot}});
    }
    void RequestTrainingCancel(int nPlayerID) { Call(TrainingCancel, {{"PlayerID", nPlayerID}}); }
    void RequestTrainingComplete(int nPlayerID) { Call(TrainingComplete, {{"PlayerID", nPlayerID}}); }
    // Passes the same single field as RequestTrainingComplete; only the message tells the server
    // which of the two is meant.
    void RequestTrainingEarlyComplete(int nPlayerID) {
        Call(TrainingEarlyComplete, {{"PlayerID", nPlayerID}});
    }
    void RequestTrainingInitialization(int nPlayerID, int nTrainingSlot) {
        Call(TrainingInitialization, {{"PlayerID", nPlayerID}, {"TrainingSlot", nTrainingSlot}});
    }

    // Engraving (slots count from 1) and the collection
    void RequestEngraveRegister(int nPlayerID, int nInventoryItemID, int nEngraveSlot) {
        // Nothing here converts the slot, so a caller that loops from 0 has to add 1 itself: index
        // 0 is EngraveSlot 1.
        Call(EngraveRegister, {{"PlayerID", nPlayerID}, {"InventoryItemID", nInventoryItemID},
                               {"EngraveSlot", nEngraveSlot}});
    }
    // Takes the same two fields as RequestDeleteEngrave and differs from it in the message alone,
    // so choosing the wrong one of the two gives no compile error.
    void RequestEngraveUnregister(int nPlayerID, int nEngraveSlot) {
        Call(EngraveUnregister, {{"PlayerID", nPlayerID}, {"EngraveSlot", nEngraveSlot}});
    }
    void RequestDeleteEngrave(int nPlayerID, int nEngraveSlot) {
        Call(DeleteEngrave, {{"PlayerID", nPlayerID}, {"EngraveSlot", nEngraveSlot}});
    }
    void RequestInventoryCombine(int nCount, Ints arInventoryID);
    void RequestCollectionInfo() { Call(CollectionInfo); }
    void RequestCollectionPlayerRegister(int nPlayerID, int nCollectionID) {
        Call(CollectionPlayerRegister, {{"PlayerID", nPlayerID}, {"CollectionID", nCollectionID}});
    }

    // Buildings
    void RequestBuildingList() { Call(BuildingList); }
    void RequestBuildingUpgrade(int nBuildID) { Call(BuildingUpgrade, {{"BuildID", nBuildID}}); }
    // Starting an upgrade and completing it are separate requests. Nothing here checks that the
    // building was being upgraded or that its time has run out.
    void RequestBuildingUpgradeComplete(int nBuildID) {
        Call(BuildingUpgradeComplete, {{"BuildID", nBuildID}});
    }
    void RequestBuildingReward(int nBuildID) { Call(BuildingReward, {{"BuildID", nBuildID}}); }

    // Transfer market
    void RequestExchangeInfo() { Call(ExchangeInfo); }
    // Selling starts from a PlayerID, while the detail, buy and cancel requests below take an
    // ExchangeID. Both are ints, so the compiler does not tell them apart.
    void RequestExchangePlayerSell(int nPlayerID) { Call(ExchangePlayerSell, {{"PlayerID", nPlayerID}}); }
    // Five ints in a row, so the order is all that tells them apart: (1, 0, 2, 0, 3) passes Buy 1,
    // Index 0, License 2, Reverse 0 and Page 3.
    void RequestExchangePlayerList(int nBuy, int nIndex, int nLicense, int nReverse, int nPage) {
        Call(ExchangePlayerList, {{"Buy", nBuy}, {"Index", nIndex}, {"License", nLicense},
                                  {"Reverse", nReverse}, {"Page", nPage}});
    }
    void RequestExchangePlayerDetailInfo(int nExchangeID) {
        Call(ExchangePlayerDetailInfo, {{"ExchangeID", nExchangeID}});
    }
    // The price goes along with the exchange id, so the caller needs to have it at hand before
    // buying.
    void RequestExchangePlayerBuy(int nExchangeID, int nPrice) {
        Call(ExchangePlayerBuy, {{"ExchangeID", nExchangeID}, {"Price", nPrice}});
    }
    void RequestExchangePlayerBuyCancel(int nExchangeID) {
        Call(ExchangePlayerBuyCancel, {{"ExchangeID", nExchangeID}});
    }
    void RequestExchangePlayerBuyList() { Call(ExchangePlayerBuyList); }

    // Mail and chat
    void RequestMailList(int nReverse) { Call(MailList, {{"Reverse", nReverse}}); }
    void RequestReceiveMail(int nMailID) { Call(ReceiveMail, {{"MailID", nMailID}}); }
    void RequestDeleteMail(int nMailID) { Call(DeleteMail, {{"MailID", nMailID}}); }
    // This class keeps no position in the chat, so the caller has to remember the previous id for
    // each channel and pass it in.
    void RequestChatList(int nPrevChatID, int nChannelID) {
        Call(ChatList, {{"PrevChatID", nPrevChatID}, {"ChannelID", nChannelID}});
    }
    // The sender's name, nation and badge come from the caller, as this class does not hold them.
    // The text itself travels as "ChatMsg", not under its parameter's name.
    void RequestSendChat(int nChannelID, eKZPChatType eChatType, Text szSendUserName, Text szSendUserNation,
                         int nSendClubBadge, Text szReceiveUserName, Text szChat) {
        Call(SendChat, {{"ChannelID", nChannelID}, {"ChatType", static_cast<int>(eChatType)},
                        {"SendUserName", szSendUserName}, {"SendUserNation", szSendUserNation},
                        {"SendClubBadge", nSendClubBadge}, {"ReceiveUserName", szReceiveUserName},
                        {"ChatMsg", szChat}});
    }
    void RequestChatBlock(int nChatBlockClubID, int nChatBlockTime) {
        Call(ChatBlock, {{"ChatBlockClubID", nChatBlockClubID}, {"ChatBlockTime", nChatBlockTime}});
    }

    // Other clubs and friends
    void RequestShortClubInfo(int nShortClubID, Text szShortClubName) {
        // Both the id and the name are passed, so a caller that knows only one of them still has
        // to supply a value for the other.
        Call(ShortClubInfo, {{"ShortClubID", nShortClubID}, {"ShortClubName", szShortClubName}});
    }
    void RequestShortPlayerList(int nShortClubID) { Call(ShortPlayerList, {{"ShortClubID", nShortClubID}}); }
    void RequestFriendList() { Call(FriendList); }
    void RequestFriendReceiveList() { Call(FriendReceiveList); }
    void RequestFriendRecommendList() { Call(FriendRecommendList); }
    void RequestFriendSearchList(Text szSearchClubName) {
        Call(FriendSearchList, {{"SearchClubName", szSearchClubName}});
    }
    // Each of the friend requests from here to RequestFriendPresent has its own field name for the
    // club, so copying one to make another means changing the field as well as the message.
    void RequestFriendAdd(int nAddClubID) { Call(FriendAdd, {{"AddClubID", nAddClubID}}); }
    void RequestFriendCancel(int nCancelClubID) { Call(FriendCancel, {{"CancelClubID", nCancelClubID}}); }
    void RequestFriendDelete(int nDeleteClubID) { Call(FriendDelete, {{"DeleteClubID", nDeleteClubID}}); }
    void RequestFriendAccept(int nAcceptClubID) { Call(FriendAccept, {{"AcceptClubID", nAcceptClubID}}); }
    void RequestFriendReject(int nRejectClubID) { Call(FriendReject, {{"RejectClubID", nRejectClubID}}); }
    void RequestFriendPresent(int nPresentClubID) {
        Call(FriendPresent, {{"PresentClubID", nPresentClubID}});
    }

    // Shop, inventory, coupons and review
    void RequestShopList() { Call(ShopList); }
    // Only this purchase carries a count; RequestBuySP and RequestBuyETC pass an item id alone and
    // cannot ask for several at once.
    void RequestBuyPlayer(int nItemID, int nItemCount) {
        Call(BuyPlayer, {{"ItemID", nItemID}, {"ItemCount", nItemCount}});
    }
    void RequestBuySP(int nItemID) { Call(BuySP, {{"ItemID", nItemID}}); }
    void RequestBuyETC(int nItemID) { Call(BuyETC, {{"ItemID", nItemID}}); }
    void RequestInventoryItemList(int nInventoryItemID) {
        Call(InventoryItemList, {{"InventoryItemID", nInventoryItemID}});
    }
    // The field here is "InventoryID", while the list and sell requests around it use
    // "InventoryItemID". The two names are not interchangeable in the request.
    void RequestInventoryPieceCombine(int nInventoryID, int nCount) {
        Call(InventoryPieceCombine, {{"InventoryID", nInventoryID}, {"Count", nCount}});
    }
    void RequestSellInventoryItem(int nInventoryItemID, int nSellCount) {
        Call(SellInventoryItem, {{"InventoryItemID", nInventoryItemID}, {"SellCount", nSellCount}});
    }
    // The number stays a text, so leading zeros and letters survive: "0012" is passed as "0012",
    // not as 12.
    void RequestReceiveCoupon(Text szCouponNumber) {
        Call(ReceiveCoupon, {{"CouponNumber", szCouponNumber}});
    }
    void RequestRegisterReview() { Call(RegisterReview); }

    // Missions
    void RequestMissionAllList() { Call(MissionAllList); }
    void RequestMissionDailyList() { Call(MissionDailyList); }
    // Daily, ordinary and tutorial missions each have their own completion message and id field,
    // so an id has to go to the method of the list that it came from.
    void RequestMissionDailyComplete(int nMissionDailyCompleteID) {
        Call(MissionDailyComplete, {{"MissionDailyCompleteID", nMissionDailyCompleteID}});
    }
    void RequestMissionList() { Call(MissionList); }
    void RequestMissionComplete(int nMissionCompleteID) {
        Call(MissionComplete, {{"MissionCompleteID", nMissionCompleteID}});
    }
    void RequestMissionTutorialList() { Call(MissionTutorialList); }
    /// Reports each id once a run, whatever the reply.
    void RequestMissionTutorialClear(int nMissionTutorialClearID);
    void RequestMissionTutorialComplete(int nMissionTutorialCompleteID) {
        Call(MissionTutorialComplete, {{"MissionTutorialCompleteID", nMissionTutorialCompleteID}});
    }

    // Events
    void RequestAttendanceList() { Call(AttendanceList); }
    void RequestEventInfo() { Call(EventInfo); }
    void RequestEventExchange(int nExchangeType) { Call(EventExchange, {{"ExchangeType", nExchangeType}}); }
    void RequestEventRankList() { Call(EventRankList); }
    void RequestEventRankReward() { Call(EventRankReward); }
    void RequestBingoInfo() { Call(BingoInfo); }
    void RequestBingoLineComplete() { Call(BingoLineComplete); }
    void RequestChargeInfo() { Call(ChargeInfo); }
    void RequestChargeComplete(int nType, int nIndex) {
        Call(ChargeComplete, {{"Type", nType}, {"Index", nIndex}});
    }

    // Featured players and recruitment, which no screen offers
    void RequestFeaturedInfo() { Call(FeaturedInfo); }
    void RequestFeaturedRefresh() { Call(FeaturedRefresh); }
    void RequestFeaturedBuy(int nIndex) { Call(FeaturedBuy, {{"Index", nIndex}}); }
    void RequestRecruitmentInfo() { Call(RecruitmentInfo); }
    void RequestRecruitmentPlayerInsert(int nRecruitmentPlayerID, int nIndex) {
        Call(RecruitmentPlayerInsert, {{"RecruitmentPlayerID", nRecruitmentPlayerID}, {"Index", nIndex}});
    }
    void RequestRecruitmentComplete(int nIndex) { Call(RecruitmentComplete, {{"Index", nIndex}}); }
    void RequestTest();

    // clang-format on

protected:
    // Being protected, it stops outside code from deleting an object through a ServerCalls
    // pointer; whoever owns the object has to hold it as a derived type.
    virtual ~ServerCalls() = default;

    // The arguments are usually a temporary that dies when the calling statement ends. An
    // implementation that sends later must therefore copy them or build its request before it
    // returns, and must not keep the reference. The default covers the calls that have no fields.
    virtual void Call(eKZPMessage message, const CallArguments& arguments = {}) = 0;
    // Returns a copy, so a request works with the facts as they were when it asked, and a later
    // change of the push token or setting does not alter it.
    virtual DeviceFacts GetDeviceFacts() const = 0;

    /// Seconds since the game started.
    virtual double Now() const = 0;

    // Serves the 3 s limit on RequestMatchStart: after a start accepted at 40.0, one at 42.5 is
    // dropped and one at 43.5 goes through. It is protected, so a derived class can reach it too.
    double matchStartTime = 0;

private:
    // Takes the account fields by value, so adding to them cannot affect the caller's own list.
    void CallFromDevice(eKZPMessage message, CallArguments account);
    // Const, so it can read m_nMatchResultID for the result but cannot change it.
    CallArguments MatchOutcome(eKZPMatchType type, int clubID, int homeScore, int awayScore) const;

    // Empty in a new object and held in memory, so its entries last as long as the object does.
    std::map<int, int> m_mapTutorial;
};

} // namespace prxm2
