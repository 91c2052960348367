/*
 * Checks the exact form posted by the server calls in its table. A row pairs a call with its
 * message number and the fields it should carry; one test sends the rows in turn to a test host
 * and builds the expected form from them, enciphering the fields itself for calls made after
 * login. A second test makes sure that a request that cannot be built reaches neither the host nor
 * the screen. Arguments such as 1, 2, 3 let swapped ones show up as wrong fields.
 */
#include <numeric>
#include <set>

#include "net/cipher/Cipher.h"
#include "tests/net/NetTest.h"

namespace prxm2 {
namespace {

// Gives calls that take a list twenty consecutive numbers, made at compile time: kFrom<10> holds
// 10 to 29. Different starts tell the lists of one call apart, as in SaveSquad, where the players
// start at 10, the formations at 40 and the special roles at 70.
template <int first>
constexpr auto kFrom = [] {
    // Twenty is more than any row of the table reads, so the rows also show where reading stops:
    // SaveSquad writes 18 players, ArcadeMissionClear five indices, and InventoryCombine as many
    // as its count of 3.
    std::array<int, 20> numbers;
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}();

struct WireCase {
    // The message ID without its six zeros: 115 stands for 115,000,000.
    int idInMillions;
    std::string name;
    // A plain function pointer is enough, because the lambdas made by CALL capture nothing and
    // hold their arguments in their bodies.
    void (*send)(ServerCalls&);
    // Compared as exact text, so the order of the fields counts, and so does a value the caller
    // didn't pass, such as the MatchResultID of -1 in MatchResult. Left empty, it means that no
    // Data field is expected.
    std::string fields; ///< the plain fields of a pre-login call, or the JSON inside "Data"
};

// Expands to two initialisers of a row, the name as text and the lambda that makes the call, so
// the two cannot drift apart: CALL(SellPlayer, 1) gives "SellPlayer" and a lambda calling
// RequestSellPlayer(1). The dots let a call have no arguments at all, as in CALL(HomeInfo).
#define CALL(name, ...) #name, [](ServerCalls & calls) { calls.Request##name(__VA_ARGS__); }

// clang-format off
const WireCase kCases[] = {
    {1, CALL(NewAccount, "a", "b"), "Account=a&Password=b&DeviceID=device&NetworkCountry=kr"},
    {2, CALL(AccountLogin, "a", "b"), "Account=a&Password=b"},
    {3, CALL(GuestLogin, "a"), "Account=a&DeviceID=device&NetworkCountry=kr&FCMID=token&FCMRegister=2"},
    {4, CALL(GoogleLogin, "a"), "Account=a&DeviceID=device&NetworkCountry=kr&FCMID=token&FCMRegister=2"},
    {5, CALL(FacebookLogin, "a"), "Account=a&DeviceID=device&NetworkCountry=kr&FCMID=token&FCMRegister=2"},
    {6, CALL(GuestChangeGoogleLogin, "a", "b"),
     "GoogleAccount=a&GuestAccount=b&DeviceID=device&NetworkCountry=kr&FCMID=token&FCMRegister=2"},
    {7, CALL(GuestChangeFacebookLogin, "a", "b"),
     "FacebookAccount=a&GuestAccount=b&DeviceID=device&NetworkCountry=kr&FCMID=token&FCMRegister=2"},
    {8, CALL(DuplicateClubName, "a"), "Account=me&ClubName=a"},
    {9, CALL(CreateClub, "a", 2), "Account=me&ClubName=a&DeckSet=2"},
    {10, CALL(MyClubTotalData, 1), "ClubID=1"},
    {904, CALL(FCMRegister, 1), "Account=me&FCMID=token&FCMRegister=1"},
    {901, CALL(DeleteAccount), ""},
    {11, CALL(MyClubData), ""},
    {12, CALL(MyClubInfo), ""},
    {13, CALL(MyClubState), ""},
    {14, CALL(MyPlayerList), ""},
    {15, CALL(MyClubAlarm), ""},
    {16, CALL(UpdateMyClubAlarm, eKZPMSGClubAlarm{1}), R"({"UpdateAlarmType":1})"},
    {17, CALL(HomeInfo), ""},
    {25, CALL(UpdateMannerPoint), ""},
    {26, CALL(UpdateTotalStatsSum, 1), R"({"UpdateTotalStatsSum":1})"},
    {30, CALL(ChangeClubName, "a"), R"({"ChangeClubName":"a"})"},
    {31, CALL(ChangeEmblem, 1, "b", "c", "d"),
     R"({"Emblem":1,"EmblemParam1":"b","EmblemParam2":"c","EmblemParam3":"d"})"},
    {32, CALL(ChangeUniform, 1), R"({"Uniform":1})"},
    {33, CALL(ChangePlayerName, 1, "b"), R"({"PlayerID":1,"ChangePlayerName":"b"})"},
    {34, CALL(ChangePlayerNo, 1, 2), R"({"PlayerID":1,"ChangePlayerNo":2})"},
    {35, CALL(ChangePlayerLock, 1, 2), R"({"PlayerID":1,"ChangePlayerLock":2})"},
    {36, CALL(ChangePlayerPrivateTactics, 1, "b"), R"({"PlayerID":1,"ChangePlayerPrivateTactics":"b"})"},
    {79, CALL(SaveSquad, kFrom<10>, kFrom<40>, 3, 4, kFrom<70>),
     R"({"SquadCount":18,"PlayerID0":10,"PlayerID1":11,"PlayerID2":12,"PlayerID3":13,"PlayerID4":14,)"
     R"("PlayerID5":15,"PlayerID6":16,"PlayerID7":17,"PlayerID8":18,"PlayerID9":19,"PlayerID10":20,)"
     R"("PlayerID11":21,"PlayerID12":22,"PlayerID13":23,"PlayerID14":24,"PlayerID15":25,"PlayerID16":26,)"
     R"("PlayerID17":27,"PlayerFormation0":40,"PlayerFormation1":41,"PlayerFormation2":42,)"
     R"("PlayerFormation3":43,"PlayerFormation4":44,"PlayerFormation5":45,"PlayerFormation6":46,)"
     R"("PlayerFormation7":47,"PlayerFormation8":48,"PlayerFormation9":49,"PlayerFormation10":50,)"
     R"("PlayerFormation11":51,"PlayerFormation12":52,"PlayerFormation13":53,"PlayerFormation14":54,)"
     R"("PlayerFormation15":55,"PlayerFormation16":56,"PlayerFormation17":57,"Attack":3,"Defense":4,)"
     R"("CaptainID":70,"StrikerID":71,"PlayMakerID":72,"ThrowerLeftID":73,"ThrowerRightID":74,)"
     R"("FreeKickerLeftID":75,"FreeKickerRightID":76,"CornerKickerLeftID":77,"CornerKickerRightID":78})"},
    {50, CALL(SellPlayer, 1), R"({"PlayerID":1})"},
    {80, CALL(FriendlyMatchTeamInfo, 1), R"({"MatchClubID":1})"},
    {81, CALL(ArcadeMatchTeamInfo, 1), R"({"ArcadeID":1})"},
    {82, CALL(ATeamMatchTeamInfo, 1), R"({"ATeamID":1})"},
    {83, CALL(WorldRankingMatchTeamInfo), ""},
    {84, CALL(NimbraLeagueMatchTeamInfo, 1), R"({"MatchClubID":1})"},
    {85, CALL(MatchStart, eKZPMatchType{1}, 2), R"({"MatchType":1,"MatchClubID":2})"},
    {86, CALL(MatchGiveup, eKZPMatchType{1}, 2), R"({"MatchType":1,"MatchClubID":2})"},
    {87, CALL(MatchResult, eKZPMatchType{1}, 2, 3, 4),
     R"({"MatchResultID":-1,"MatchType":1,"MatchClubID":2,"HomeScore":3,"AwayScore":4})"},
    {87, CALL(MatchResult, eKZPMatchType{1}, 2, 3, 4, 2, kFrom<10>, kFrom<40>, kFrom<70>),
     R"({"MatchResultID":-1,"MatchType":1,"MatchClubID":2,"HomeScore":3,"AwayScore":4,"RecordCount":2,)"
     R"("RecordPlayerID0":10,"RecordGoal0":40,"RecordAssist0":70,"RecordPlayerID1":11,"RecordGoal1":41,)"
     R"("RecordAssist1":71})"},
    {88, CALL(MatchReward, eKZPMatchType{1}, 2), R"({"MatchType":1,"MatchResultID":-1,"MatchClubID":2})"},
    {93, CALL(AutoMatch), ""},
    {94, CALL(ArcadeInfo), ""},
    {95, CALL(ArcadeMissionList, 1), R"({"ArcadeID":1})"},
    {96, CALL(ArcadeMissionClear, 9, kFrom<10>),
     R"({"ArcadeID":9,"ArcadeMissionClearIndex0":10,"ArcadeMissionClearIndex1":11,)"
     R"("ArcadeMissionClearIndex2":12,"ArcadeMissionClearIndex3":13,"ArcadeMissionClearIndex4":14})"},
    {97, CALL(ArcadeMissionComplete, 1, 2), R"({"ArcadeID":1,"ArcadeMissionCompleteIndex":2})"},
    {98, CALL(ATeamInfo), ""},
    {99, CALL(ATeamTicket, 1, 2), R"({"NationID":1,"Count":2})"},
    {100, CALL(ATeamReward), ""},
    {101, CALL(WorldRankingInfo), ""},
    {102, CALL(WorldRankingHistory), ""},
    {103, CALL(WorldRankingJoin), ""},
    {104, CALL(WorldRankingRankerList, 1), R"({"RankerType":1})"},
    {105, CALL(WorldRankingPlayerRecordList, 1), R"({"RecordType":1})"},
    {106, CALL(WorldRankingSeasonHistory), ""},
    {107, CALL(WorldRankingNewSeasonAlarm), ""},
    {108, CALL(NimbraLeagueInfo), ""},
    {109, CALL(NimbraLeagueClubList, 1, 2, 3), R"({"LeagueID":1,"GroupID":2,"Daily":3})"},
    {110, CALL(NimbraLeagueOtherLeagueInfo, 1, 2), R"({"LeagueID":1,"GroupID":2})"},
    {111, CALL(NimbraLeaguePlayerRecordList, 1), R"({"RecordType":1})"},
    {112, CALL(NimbraLeagueSeasonHistory), ""},
    {113, CALL(NimbraLeagueNewSeasonAlarm), ""},
    {114, CALL(TournamentInfo), ""},
    {115, CALL(TournamentJoin, 1, 2), R"({"TournamentType":1,"TotalStatsSum":2})"},
    {116, CALL(TournamentMatchResultList, 1), R"({"TournamentType":1})"},
    {117, CALL(TournamentWinnerList), ""},
    {118, CALL(TournamentSeasonHistory), ""},
    {37, CALL(PotentialExp, 1, 2, kFrom<10>, 4, 5, 6, 7, 8),
     R"({"PlayerID":1,"ConsumeCount":2,"ConsumePlayerID0":10,"ConsumePlayerID1":11,"Exp10Count":4,)"
     R"("Exp20Count":5,"Exp30Count":6,"Exp50Count":7,"Exp100Count":8})"},
    {38, CALL(PotentialBreakthrough, 1), R"({"PlayerID":1})"},
    {39, CALL(PotentialStats, 1, 2), R"({"PlayerID":1,"AllStats":2})"},
    {40, CALL(PotentialInitialization, 1), R"({"PlayerID":1})"},
    {41, CALL(Combine, 1, 2), R"({"PlayerID":1,"ConsumePlayerID":2})"},
    {42, CALL(TrainingSelect, 1, 2, 3), R"({"PlayerID":1,"TrainingID":2,"TrainingSlot":3})"},
    {43, CALL(TrainingCancel, 1), R"({"PlayerID":1})"},
    {44, CALL(TrainingComplete, 1), R"({"PlayerID":1})"},
    {45, CALL(TrainingEarlyComplete, 1), R"({"PlayerID":1})"},
    {46, CALL(TrainingInitialization, 1, 2), R"({"PlayerID":1,"TrainingSlot":2})"},
    {47, CALL(EngraveRegister, 1, 2, 3), R"({"PlayerID":1,"InventoryItemID":2,"EngraveSlot":3})"},
    {48, CALL(EngraveUnregister, 1, 2), R"({"PlayerID":1,"EngraveSlot":2})"},
    {49, CALL(DeleteEngrave, 1, 2), R"({"PlayerID":1,"EngraveSlot":2})"},
    {75, CALL(InventoryCombine, 3, kFrom<10>),
     R"({"Count":3,"InventoryID0":10,"InventoryID1":11,"InventoryID2":12})"},
    {77, CALL(CollectionInfo), ""},
    {78, CALL(CollectionPlayerRegister, 1, 2), R"({"PlayerID":1,"CollectionID":2})"},
    {69, CALL(BuildingList), ""},
    {70, CALL(BuildingUpgrade, 1), R"({"BuildID":1})"},
    {71, CALL(BuildingUpgradeComplete, 1), R"({"BuildID":1})"},
    {72, CALL(BuildingReward, 1), R"({"BuildID":1})"},
    {131, CALL(ExchangeInfo), ""},
    {132, CALL(ExchangePlayerSell, 1), R"({"PlayerID":1})"},
    {133, CALL(ExchangePlayerList, 1, 2, 3, 4, 5), R"({"Buy":1,"Index":2,"License":3,"Reverse":4,"Page":5})"},
    {134, CALL(ExchangePlayerDetailInfo, 1), R"({"ExchangeID":1})"},
    {135, CALL(ExchangePlayerBuy, 1, 2), R"({"ExchangeID":1,"Price":2})"},
    {136, CALL(ExchangePlayerBuyCancel, 1), R"({"ExchangeID":1})"},
    {137, CALL(ExchangePlayerBuyList), ""},
    {19, CALL(MailList, 1), R"({"Reverse":1})"},
    {20, CALL(ReceiveMail, 1), R"({"MailID":1})"},
    {21, CALL(DeleteMail, 1), R"({"MailID":1})"},
    {22, CALL(ChatList, 1, 2), R"({"PrevChatID":1,"ChannelID":2})"},
    {23, CALL(SendChat, 1, eKZPChatType{2}, "c", "d", 5, "f", "g"),
     R"({"ChannelID":1,"ChatType":2,"SendUserName":"c","SendUserNation":"d","SendClubBadge":5,)"
     R"("ReceiveUserName":"f","ChatMsg":"g"})"},
    {24, CALL(ChatBlock, 1, 2), R"({"ChatBlockClubID":1,"ChatBlockTime":2})"},
    {28, CALL(ShortClubInfo, 1, "b"), R"({"ShortClubID":1,"ShortClubName":"b"})"},
    {29, CALL(ShortPlayerList, 1), R"({"ShortClubID":1})"},
    {59, CALL(FriendList), ""},
    {60, CALL(FriendReceiveList), ""},
    {61, CALL(FriendRecommendList), ""},
    {62, CALL(FriendSearchList, "a"), R"({"SearchClubName":"a"})"},
    {63, CALL(FriendAdd, 1), R"({"AddClubID":1})"},
    {64, CALL(FriendCancel, 1), R"({"CancelClubID":1})"},
    {65, CALL(FriendDelete, 1), R"({"DeleteClubID":1})"},
    {66, CALL(FriendAccept, 1), R"({"AcceptClubID":1})"},
    {67, CALL(FriendReject, 1), R"({"RejectClubID":1})"},
    {68, CALL(FriendPresent, 1), R"({"PresentClubID":1})"},
    {27, CALL(ShopList), ""},
    {51, CALL(BuyPlayer, 1, 2), R"({"ItemID":1,"ItemCount":2})"},
    {56, CALL(BuySP, 1), R"({"ItemID":1})"},
    {57, CALL(BuyETC, 1), R"({"ItemID":1})"},
    {73, CALL(InventoryItemList, 1), R"({"InventoryItemID":1})"},
    {74, CALL(InventoryPieceCombine, 1, 2), R"({"InventoryID":1,"Count":2})"},
    {76, CALL(SellInventoryItem, 1, 2), R"({"InventoryItemID":1,"SellCount":2})"},
    {903, CALL(ReceiveCoupon, "a"), R"({"CouponNumber":"a"})"},
    {902, CALL(RegisterReview), ""},
    {119, CALL(MissionAllList), ""},
    {120, CALL(MissionDailyList), ""},
    {121, CALL(MissionDailyComplete, 1), R"({"MissionDailyCompleteID":1})"},
    {122, CALL(MissionList), ""},
    {123, CALL(MissionComplete, 1), R"({"MissionCompleteID":1})"},
    {124, CALL(MissionTutorialList), ""},
    {125, CALL(MissionTutorialClear, 1), R"({"MissionTutorialClearID":1})"},
    {126, CALL(MissionTutorialComplete, 1), R"({"MissionTutorialCompleteID":1})"},
    {18, CALL(AttendanceList), ""},
    {89, CALL(EventInfo), ""},
    {90, CALL(EventExchange, 1), R"({"ExchangeType":1})"},
    {91, CALL(EventRankList), ""},
    {92, CALL(EventRankReward), ""},
    {127, CALL(BingoInfo), ""},
    {128, CALL(BingoLineComplete), ""},
    {129, CALL(ChargeInfo), ""},
    {130, CALL(ChargeComplete, 1, 2), R"({"Type":1,"Index":2})"},
    {138, CALL(FeaturedInfo), ""},
    {139, CALL(FeaturedRefresh), ""},
    {140, CALL(FeaturedBuy, 1), R"({"Index":1})"},
    {141, CALL(RecruitmentInfo), ""},
    {142, CALL(RecruitmentPlayerInsert, 1, 2), R"({"RecruitmentPlayerID":1,"Index":2})"},
    {143, CALL(RecruitmentComplete, 1), R"({"Index":1})"},
    {999, CALL(Test), R"({"Count":2,"PlayerID0":10,"PlayerID1":12})"},
};
// clang-format on

using ServerWire = NetTest;

TEST_F(ServerWire, EveryCallHasItsEndpointIdAndFields) {
    web.m_szAccount = "me";
    // A fresh table drops the handlers set up before, so they can't answer a reply with a further
    // request or change the login data. Either would upset the check, which looks at the last
    // request and builds its text from user.
    web.m_replies = {};
    std::set<int> ids;
    for (const auto& [idInMillions, name, send, fields] : kCases) {
        SCOPED_TRACE(name);
        const int id = idInMillions * 1'000'000;
        ids.insert(id);
        if (name == "MatchStart")
            RunFor(3.1);
        // The answer has to be scripted before the call goes out, under the same ID that the form
        // must carry.
        host.Spoil(eKZPMessage{id}, Fault::Result(eKZPMessage{id}, 0));
        send(web);
        Settle();

        std::string expected = Format("Package=1&OS=1&Version={0}&Message={1}", web.GetVersionCode(), id);
        // Messages 1 to 10 and 904 put their fields straight into the form, without a login key.
        // The other rows, 901 to 903 and 999 among them, take the login branch, so adding a plain
        // call means widening this condition as well as adding a row.
        if (idInMillions <= 10 || idInMillions == 904) {
            expected += "&" + fields;
        } else {
            // The login key and club ID come before Data, and are there even when a call has no
            // fields of its own, as with HomeInfo.
            expected += Format("&LoginKey={0}&ClubID={1}", user.loginKey, user.clubId);
            // A call without fields has no Data at all, not an empty one. Otherwise the key is 32
            // characters of the login key, starting at position dailyCount + 1: with a count of 4,
            // characters 5 to 36, counted from 0. The text is enciphered first and percent-encoded
            // after, so that the result can stand in a form.
            if (!fields.empty())
                expected +=
                    "&Data=" + PercentEncode(Encipher(fields, user.loginKey.substr(user.dailyCount + 1, 32)));
        }
        EXPECT_EQ(host.Requests().back().url, "https://server.test/PRXM2/" + name + ".php");
        // Compares the whole encoded form, order included. The plain fields are printed on a
        // failure because the enciphered Data can't be read.
        EXPECT_EQ(host.Requests().back().form->Encode(), expected) << fields;
    }
    // One less than the number of rows, because the two for MatchResult share ID 87. A new call
    // needs a row and a higher number here, and a call given an ID already taken would leave the
    // count short.
    EXPECT_EQ(ids.size(), 143u);
}

TEST_F(ServerWire, ARequestThatCannotBeBuiltPostsNothing) {
    // The list holds 20 entries, so a count of 21 asks for one more than there is.
    EXPECT_THROW(web.RequestInventoryCombine(21, kFrom<1>), DataError);
    // The first two lists are long enough for the squad's 18; what falls short is the roles, of
    // which eight are given while nine are written, from CaptainID to CornerKickerRightID.
    EXPECT_THROW(web.RequestSaveSquad(kFrom<1>, kFrom<1>, 1, 1, std::span(kFrom<1>).first(8)), DataError);
    // Has to come after the two calls above, which are meant to fail for their lists and not for
    // the login key.
    web.m_szLoginKey = "";
    EXPECT_THROW(web.RequestMailList(0), DataError);
    // HomeInfo carries no Data and is refused all the same, so the login key is needed by calls
    // with and without fields.
    EXPECT_THROW(web.RequestHomeInfo(), DataError);
    // The exceptions come before anything is posted, so the host has seen none of the four calls.
    EXPECT_THAT(host.Requests(), testing::IsEmpty());
    // A refused call must not leave the indicator up, since no reply would come to take it down.
    EXPECT_FALSE(indicator.IsShown());
}

} // namespace
} // namespace prxm2
