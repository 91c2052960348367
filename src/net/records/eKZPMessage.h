#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace prxm2 {

/// Names a call in its request, in its reply and in its endpoint ("MailList.php").
enum class eKZPMessage {
    // Statuses, which the server sends in place of the id of the call that it answers
    ServerCheck = 10'000,
    VersionUpdate = 20'000,
    AccountBlock = 30'000,
    AbnormalConnect = 40'000,
    DuplicateLogin = 50'000,
    AbnormalMessage = 60'000,

    // Accounts
    NewAccount = 1'000'000,
    AccountLogin = 2'000'000,
    GuestLogin = 3'000'000,
    GoogleLogin = 4'000'000,
    FacebookLogin = 5'000'000,
    GuestChangeGoogleLogin = 6'000'000,
    GuestChangeFacebookLogin = 7'000'000,
    DuplicateClubName = 8'000'000,
    CreateClub = 9'000'000,
    MyClubTotalData = 10'000'000,

    // The own club
    MyClubData = 11'000'000,
    MyClubInfo = 12'000'000,
    MyClubState = 13'000'000,
    MyPlayerList = 14'000'000,
    MyClubAlarm = 15'000'000,
    UpdateMyClubAlarm = 16'000'000,
    HomeInfo = 17'000'000,

    // Attendance, mail and chat
    AttendanceList = 18'000'000,
    MailList = 19'000'000,
    ReceiveMail = 20'000'000,
    DeleteMail = 21'000'000,
    ChatList = 22'000'000,
    SendChat = 23'000'000,
    ChatBlock = 24'000'000,
    UpdateMannerPoint = 25'000'000,

    // Club and player edits
    UpdateTotalStatsSum = 26'000'000,
    ShopList = 27'000'000,
    ShortClubInfo = 28'000'000,
    ShortPlayerList = 29'000'000,
    ChangeClubName = 30'000'000,
    ChangeEmblem = 31'000'000,
    ChangeUniform = 32'000'000,
    ChangePlayerName = 33'000'000,
    ChangePlayerNo = 34'000'000,
    ChangePlayerLock = 35'000'000,
    ChangePlayerPrivateTactics = 36'000'000,

    // Player growth
    PotentialExp = 37'000'000,
    PotentialBreakthrough = 38'000'000,
    PotentialStats = 39'000'000,
    PotentialInitialization = 40'000'000,
    Combine = 41'000'000,
    TrainingSelect = 42'000'000,
    TrainingCancel = 43'000'000,
    TrainingComplete = 44'000'000,
    TrainingEarlyComplete = 45'000'000,
    TrainingInitialization = 46'000'000,
    EngraveRegister = 47'000'000,
    EngraveUnregister = 48'000'000,
    DeleteEngrave = 49'000'000,

    // Buying and selling
    SellPlayer = 50'000'000,
    BuyPlayer = 51'000'000,
    BuySP = 56'000'000,
    BuyETC = 57'000'000,

    // Friends
    FriendList = 59'000'000,
    FriendReceiveList = 60'000'000,
    FriendRecommendList = 61'000'000,
    FriendSearchList = 62'000'000,
    FriendAdd = 63'000'000,
    FriendCancel = 64'000'000,
    FriendDelete = 65'000'000,
    FriendAccept = 66'000'000,
    FriendReject = 67'000'000,
    FriendPresent = 68'000'000,

    // Buildings, inventory, collection and squad
    BuildingList = 69'000'000,
    BuildingUpgrade = 70'000'000,
    BuildingUpgradeComplete = 71'000'000,
    BuildingReward = 72'000'000,
    InventoryItemList = 73'000'000,
    InventoryPieceCombine = 74'000'000,
    InventoryCombine = 75'000'000,
    SellInventoryItem = 76'000'000,
    CollectionInfo = 77'000'000,
    CollectionPlayerRegister = 78'000'000,
    SaveSquad = 79'000'000,

    // Matches
    FriendlyMatchTeamInfo = 80'000'000,
    ArcadeMatchTeamInfo = 81'000'000,
    ATeamMatchTeamInfo = 82'000'000,
    WorldRankingMatchTeamInfo = 83'000'000,
    NimbraLeagueMatchTeamInfo = 84'000'000,
    MatchStart = 85'000'000,
    MatchGiveup = 86'000'000,
    MatchResult = 87'000'000,
    MatchReward = 88'000'000,

    // The collect event
    EventInfo = 89'000'000,
    EventExchange = 90'000'000,
    EventRankList = 91'000'000,
    EventRankReward = 92'000'000,

    // Match modes
    AutoMatch = 93'000'000,
    ArcadeInfo = 94'000'000,
    ArcadeMissionList = 95'000'000,
    ArcadeMissionClear = 96'000'000,
    ArcadeMissionComplete = 97'000'000,
    ATeamInfo = 98'000'000,
    ATeamTicket = 99'000'000,
    ATeamReward = 100'000'000,
    WorldRankingInfo = 101'000'000,
    WorldRankingHistory = 102'000'000,
    WorldRankingJoin = 103'000'000,
    WorldRankingRankerList = 104'000'000,
    WorldRankingPlayerRecordList = 105'000'000,
    WorldRankingSeasonHistory = 106'000'000,
    WorldRankingNewSeasonAlarm = 107'000'000,
    NimbraLeagueInfo = 108'000'000,
    NimbraLeagueClubList = 109'000'000,
    NimbraLeagueOtherLeagueInfo = 110'000'000,
    NimbraLeaguePlayerRecordList = 111'000'000,
    NimbraLeagueSeasonHistory = 112'000'000,
    NimbraLeagueNewSeasonAlarm = 113'000'000,
    TournamentInfo = 114'000'000,
    TournamentJoin = 115'000'000,
    TournamentMatchResultList = 116'000'000,
    TournamentWinnerList = 117'000'000,
    TournamentSeasonHistory = 118'000'000,

    // Missions
    MissionAllList = 119'000'000,
    MissionDailyList = 120'000'000,
    MissionDailyComplete = 121'000'000,
    MissionList = 122'000'000,
    MissionComplete = 123'000'000,
    MissionTutorialList = 124'000'000,
    MissionTutorialClear = 125'000'000,
    MissionTutorialComplete = 126'000'000,

    // Bingo and charge events
    BingoInfo = 127'000'000,
    BingoLineComplete = 128'000'000,
    ChargeInfo = 129'000'000,
    ChargeComplete = 130'000'000,

    // Transfer market
    ExchangeInfo = 131'000'000,
    ExchangePlayerSell = 132'000'000,
    ExchangePlayerList = 133'000'000,
    ExchangePlayerDetailInfo = 134'000'000,
    ExchangePlayerBuy = 135'000'000,
    ExchangePlayerBuyCancel = 136'000'000,
    ExchangePlayerBuyList = 137'000'000,
    FeaturedInfo = 138'000'000,
    FeaturedRefresh = 139'000'000,
    FeaturedBuy = 140'000'000,
    RecruitmentInfo = 141'000'000,
    RecruitmentPlayerInsert = 142'000'000,
    RecruitmentComplete = 143'000'000,

    // Others
    DeleteAccount = 901'000'000,
    RegisterReview = 902'000'000,
    ReceiveCoupon = 903'000'000,
    FCMRegister = 904'000'000,
    Test = 999'000'000,
};

/// The enumerator's name, or the number when it has none.
std::string MessageName(eKZPMessage message);

/// The call of that name. Statuses are not calls.
std::optional<eKZPMessage> FindCall(std::string_view name);

/// Whether the id is one of the six statuses.
bool IsStatus(eKZPMessage message);

/// Whether the call is made without a login key, with its arguments as plain form fields.
constexpr bool IsPreLogin(eKZPMessage message) {
    return (message >= eKZPMessage::NewAccount && message <= eKZPMessage::MyClubTotalData) ||
           message == eKZPMessage::FCMRegister;
}

} // namespace prxm2
