#include <set>

#include "net/records/EventRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using testing::ElementsAre;
using ServerClubs = ServerTest;

void ExpectPlayableSquad(World& world, int clubId) {
    const CPlayerList players = LoadPlayers(world, clubId);
    std::set<int> licenses;
    std::multiset<int> slots;
    for (const auto& player : players) {
        licenses.insert(player->Int(PlayerField::License));
        slots.insert(player->Int(PlayerField::Formation));
    }
    EXPECT_EQ(std::ssize(licenses), players.nCount());
    EXPECT_EQ(std::set(slots.begin(), slots.upper_bound(25)).size(), 11u);
    EXPECT_THAT(std::vector(slots.upper_bound(25), slots.lower_bound(kReserveSlot)),
                ElementsAre(26, 27, 28, 29, 30, 31, 32));
    const auto keeper = players.Find(PlayerField::Formation, 0);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(world.tables.GetPlayer(keeper->Int(PlayerField::License)).iPosition, 0);
    for (const int holder : LoadClub(world, clubId).Ints<9>(ClubField::Captain))
        EXPECT_TRUE(players.GetPlayer(holder));
}

TEST_F(ServerClubs, EveryClubStartsWithAPlayableSquad) {
    Edit([&](World& world) {
        for (int clubId = 1; clubId <= user.clubId; ++clubId)
            ExpectPlayableSquad(world, clubId);
    });
}

TEST_F(ServerClubs, ANewClubHasAllThatTheHomeScreenAsksFor) {
    const CClubInfo club = user.Club();
    for (int field = Index(ClubField::Manner); field < static_cast<int>(CClubInfo::kFieldCount); ++field) {
        const bool isText =
            field > static_cast<int>(ClubField::Emblem) && field < static_cast<int>(ClubField::Uniform);
        EXPECT_TRUE(isText || TryParseInt(club.TextAt(field))) << EnumName(ClubField{field});
    }
    EXPECT_EQ(club.Text(ClubField::Nation), "KR");
    EXPECT_EQ(club.Int(ClubField::PlayerCount), 24);
    EXPECT_EQ(user.Players().First()->Text(PlayerField::Name), "");

    user.RequestBuildingList();
    EXPECT_EQ(user.Read<CBuildingList>().nCount(), 7);

    user.RequestMyClubAlarm();
    EXPECT_TRUE(user.Read<CClubAlarm>().Flag(eKZPMSGClubAlarm::Tutorial));
    user.RequestUpdateMyClubAlarm(eKZPMSGClubAlarm::Tutorial);
    user.RequestMissionTutorialClear(100007);
    user.RequestMyClubAlarm();
    EXPECT_THAT(user.Read<CClubAlarm>().Ints<4>(eKZPMSGClubAlarm::Tutorial), ElementsAre(0, 0, 0, 1));
    user.RequestMissionTutorialList();
    EXPECT_EQ(user.Read<CMissionTutorialList>()
                  .Find(eKZPMSGMissionTutorial::Clear, 1)
                  ->Int(eKZPMSGMissionTutorial::ID),
              100007);
}

TEST_F(ServerClubs, AnEmptyInventoryStillNamesBothTickets) {
    Edit([&](World& world) {
        EXPECT_FALSE(TakeItem(world, user.clubId, 202, 1000));
        world.db.Run("UPDATE inventory SET amount = 0");
    });
    user.RequestInventoryItemList(0);
    const auto items = user.Read<CInventoryList>();
    ASSERT_EQ(items.nCount(), 2);
    EXPECT_THAT(items[0]->param, ElementsAre("202", "0", "9999"));
    EXPECT_THAT(items[1]->param, ElementsAre("204", "0", "9999"));
    user.RequestInventoryItemList(204);
    EXPECT_EQ(user.Read<CInventoryList>().nCount(), 1);
}

TEST_F(ServerClubs, PointsRefillByTheClock) {
    const auto matchPoints = [&] { return user.Club().Ints<2>(ClubField::MP); };
    host.AdvanceClock(kHour);
    EXPECT_THAT(matchPoints(), ElementsAre(200, 0));
    Edit([&](World& world) {
        EXPECT_FALSE(Spend(world, user.clubId, ClubField::MP, 201));
        EXPECT_TRUE(Spend(world, user.clubId, ClubField::MP, 10));
    });
    EXPECT_THAT(matchPoints(), ElementsAre(190, 60)) << "time spent full earns nothing";
    host.AdvanceClock(145);
    EXPECT_THAT(matchPoints(), ElementsAre(192, 35));
    host.AdvanceClock(35);
    EXPECT_THAT(matchPoints(), ElementsAre(193, 60));
    host.AdvanceClock(kDay);
    EXPECT_THAT(matchPoints(), ElementsAre(200, 0));
    Edit([&](World& world) { Earn(world, user.clubId, ClubField::MP, 50); });
    EXPECT_THAT(matchPoints(), ElementsAre(250, 0));
}

TEST_F(ServerClubs, EditsAreKept) {
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::UniformParam, 0b100); });
    user.RequestChangeEmblem(101103, "00FF00", "28292C", "AB.1 X");
    user.RequestChangeUniform(191'103'190);
    for (int attempt = 0; attempt < 2; ++attempt) {
        user.RequestChangeClubName("서울 FC");
        EXPECT_EQ(user.Result(), 0);
    }
    user.RequestChangeClubName("Third Name");
    EXPECT_GT(user.Result(), 0) << "a club starts with one change of name";

    EXPECT_THAT(user.Club().Texts<5>(ClubField::Emblem),
                ElementsAre("101103", "00FF00", "28292C", "AB.1 X", "191103190"));
    EXPECT_EQ(user.Players().First()->Text(PlayerField::ClubName), "서울 FC");
}

TEST_F(ServerClubs, BadInputIsRefusedAndChangesNothing) {
    using enum eKZPMessage;
    const auto emblem = [](int shape, std::string color, std::string text) {
        return CallArguments{
            {"Emblem", shape}, {"EmblemParam1", "FFFFFF"}, {"EmblemParam2", color}, {"EmblemParam3", text}};
    };
    const std::pair<eKZPMessage, CallArguments> requests[] = {
        {ChangeUniform, {}},
        {ChangeUniform, {{"Uniform", "190191192"}}},
        {ChangeUniform, {{"Uniform", 101'191'192}}},
        {ChangeEmblem, emblem(100'999, "000000", "A")},
        {ChangeEmblem, emblem(101'101, "00000G", "A")},
        {ChangeEmblem, emblem(101'101, "000000", "[b]")},
        {ChangeClubName, {{"ChangeClubName", ""}}},
        {ChangeClubName, {{"ChangeClubName", "Two\nLines"}}},
        {ChangeClubName, {{"ChangeClubName", std::string(25, 'a')}}},
        {ChangeClubName, {{"ChangeClubName", "#N@Official"}}},
        {ChangeClubName, {{"ChangeClubName", "/w FC"}}},
        {UpdateMyClubAlarm, {{"UpdateAlarmType", 10}}},
        {MissionTutorialClear, {{"MissionTutorialClearID", 999'999}}},
        {MyClubTotalData, {{"ClubID", 1}}},
        {CreateClub, {{"Account", "nobody"}, {"ClubName", "Free"}, {"DeckSet", 0}}},
    };
    const CClubInfo before = user.Club();
    for (const auto& [message, arguments] : requests) {
        user.Call(message, arguments);
        EXPECT_EQ(user.Result(), Answer::kBadRequest) << arguments.ToJson();
    }
    ++user.dailyCount;
    user.RequestChangeUniform(192'191'190);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "enciphered with the wrong key";

    EXPECT_THROW(Edit([&](World& world) {
                     Earn(world, user.clubId, ClubField::GP, 1);
                     Require(false, "halfway");
                 }),
                 BadRequest);
    EXPECT_EQ(user.Club().param, before.param);
}

TEST_F(ServerClubs, OnlyItsOwnPagesAreServed) {
    EXPECT_THAT(host.Game().Get("/PRXM2/pages/terms.html").body, testing::HasSubstr("<style>"));
    for (const char* path : {"/PRXM2/pages/../pages/terms.html", "/PRXM2/pages/.html", "/PRXM2/pages/", "/"})
        EXPECT_EQ(host.Game().Get(path).status, 404) << path;
}

TEST(ServerCalendar, SeasonsAreWeeksFromMonday) {
    const auto seasonOn = [](std::chrono::sys_days date) {
        const Season season = SeasonAt(date.time_since_epoch().count() * kDay + kHour);
        return std::tuple(season.year, season.round, season.day);
    };
    using namespace std::chrono;
    EXPECT_EQ(seasonOn(2026y / January / 4), std::tuple(2025, 52, 7));
    EXPECT_EQ(seasonOn(2026y / January / 5), std::tuple(2026, 1, 1));
}

} // namespace
} // namespace prxm2::server
