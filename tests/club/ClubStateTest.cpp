/*
 * Drives the club manager through the replies that fill it and checks what it keeps, from a
 * repaired squad to the inventory and the saved tactics. Some tests sign in through the host and
 * let time run until replies arrive; others hand lists straight to the manager. The tactics
 * manager mirrors the squad, so the repair and file tests read their results there as well.
 */
#include "club/KZPTacticsManager.h"
#include "core/KZPFile.h"
#include "tests/club/Cards.h"
#include "tests/club/ClubTest.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using ClubState = ClubTest;

// Slot 0 is the goal, the other pitch slots lie below 26 and the bench is 26 to 32. Slot 999 is
// training and 1000 the reserve. A full squad is eleven on the pitch and seven on the bench.
TEST_F(ClubState, RepairsASquadThatIsNotEighteenStrong) {
    using enum eKZPPosition;
    struct Case {
        const char* name;
        std::vector<int> squad;
        std::vector<eKZPPosition> reserve;
        std::vector<int> reserveSlotsAfter;
    };
    // In the third case ten stand on the pitch and six on the bench, so the DF takes slot 3 and
    // the MF slot 28, while the FW and the GK stay in reserve. Eleven outfield players already
    // fill the pitch in the fourth, so its GK is not sent to the empty goal.
    const Case cases[] = {
        {"whole", {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24, 26, 27, 28, 29, 30, 31, 32}, {DF}, {1000}},
        {"one too many",
         {0, 1, 2, 3, 4, 5, 11, 12, 14, 15, 22, 24, 26, 27, 28, 29, 30, 31, 32},
         {DF},
         {1000}},
        {"short of one on the pitch and one on the bench",
         {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 26, 27, 29, 30, 31, 32, 999},
         {FW, GK, DF, MF},
         {1000, 1000, 3, 28}},
        {"full pitch, empty goal", {1, 2, 3, 4, 5, 11, 12, 14, 15, 22, 24}, {GK, MF}, {1000, 26}},
        {"empty", {}, {MF, GK, GK, DF}, {2, 0, 1000, 1}},
        {"empty, with no goalkeeper", {}, {MF, FW}, {1, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The reserve goes in first, so its cards have the indexes 0 onwards that are read back
        // below. Ids follow the list and start at 1.
        const auto list = std::make_shared<CPlayerList>();
        for (const eKZPPosition position : test.reserve)
            list->rows.push_back(MakeCard(position, 1000, list->nCount() + 1));
        for (const int slot : test.squad)
            list->rows.push_back(MakeCard(MF, slot, list->nCount() + 1));
        toasts.clear();
        club.ReplaceMyPlayerList(list);

        std::vector<int> slots;
        for (int index = 0; index < std::ssize(test.reserve); ++index)
            slots.push_back(club.GetPlayerbyIndex(index)->Int(eKZPMSGPlayer::Formation));
        EXPECT_EQ(slots, test.reserveSlotsAfter);
        // A repair raises one toast however many cards it moves, and a whole squad raises none.
        EXPECT_EQ(toasts.size(), test.squad.size() == 18 ? 0 : 1);
    }
    // The last case put id 1 in slot 1 and id 2 in slot 2. The goal had no candidate, so its
    // number is 0.
    EXPECT_EQ(KZPTacticsManager::inst().m_aPlayerID[0], (KZPTacticsManager::Numbers{0, 1, 2}));
}

TEST_F(ClubState, SigningInFillsItAndRefreshesKeepItCurrent) {
    EXPECT_EQ(club.GetMP(), 0);
    EXPECT_THROW(club.GetPlayerbyPlayerID(1), DataError);
    // An alarm update before there is a club must not reach the host, which the count after
    // signing in confirms.
    club.UpdateMyAlarm(eKZPMSGClubAlarm::Tutorial);
    SignIn();
    EXPECT_EQ(host.CountCalls(eKZPMessage::UpdateMyClubAlarm), 0);
    EXPECT_EQ(KZPPanelManager::inst().m_eCurPanel, eKZPPanel::Home);
    EXPECT_EQ(club.GetClubSTR(eKZPMSGClubInfo::Name), "Alpha FC");
    EXPECT_EQ(club.GetSquadPlayerList().size(), 18);
    // With a list present, an unknown id gives the first card instead of the error thrown above.
    EXPECT_EQ(club.GetPlayerbyPlayerID(-5), club.GetPlayerbyIndex(0));
    const int captain = KZPTacticsManager::inst().GetTeamRole(0, Index(eKZPRolePos::Captain));
    EXPECT_EQ(club.GetMyPlayerRollPos(captain), eKZPRolePos::Captain);

    // These are enciphered, with the key and the daily count that came with the club.
    const double signedInAt = club.m_fLastUpdateTimeClub;
    web.RequestMyClubState();
    web.RequestMyClubAlarm();
    web.RequestBuildingList();
    web.RequestInventoryItemList(0);
    RunFor(1);
    EXPECT_GT(club.m_fLastUpdateTimeClub, signedInAt);
    EXPECT_TRUE(club.cBuildingList);
    EXPECT_GT(club.m_listInven.nCount(), 1);
    ASSERT_TRUE(club.bInitAlarm);
    EXPECT_TRUE(club.m_cMyAlram->Flag(eKZPMSGClubAlarm::Tutorial));

    // With every tutorial marked clear, the next alarm reply leaves the flag off.
    KZPTutorialManager::inst().MarkAllClear();
    web.RequestMyClubAlarm();
    RunFor(1);
    EXPECT_FALSE(club.m_cMyAlram->Flag(eKZPMSGClubAlarm::Tutorial));
}

TEST_F(ClubState, AClubBeingFoundedStaysOnItsScreen) {
    // Club id 0 stands for no club yet: it resets the guest's id to -1 and asks the host for
    // nothing.
    club.m_iGuestClubID = 0;
    club.SetMyClubID(0);
    EXPECT_EQ(club.m_iGuestClubID, -1);
    EXPECT_THAT(host.Requests(), testing::IsEmpty());
    SignIn();
    EXPECT_EQ(KZPPanelManager::inst().m_eCurPanel, eKZPPanel::CreateClub);
}

// Each row starts with the item and its count. A lone row changes an item already held and adds no
// new one, so item 1 stays at 0 at first. Two rows replace the whole list, which is why item 1 is
// gone at the end. An empty list changes nothing.
TEST_F(ClubState, OneInventoryRowOnlyUpdatesAndMoreReplace) {
    const auto receive = [&](const std::string& rows) {
        club.SetInvenInfo(
            CInventoryList(*Reply::Parse(R"({"Message":73000000,"InventoryList":[)" + rows + "]}")));
        return std::array{club.GetInvenCount(1), club.GetInvenCount(2), club.GetInvenCount(3)};
    };
    EXPECT_THAT(receive("[1,5,9]"), ElementsAre(0, 0, 0));
    EXPECT_THAT(receive("[1,5,9],[2,6,9]"), ElementsAre(5, 6, 0));
    EXPECT_THAT(receive("[2,1,9]"), ElementsAre(5, 1, 0));
    EXPECT_THAT(receive(""), ElementsAre(5, 1, 0));
    EXPECT_THAT(receive("[2,2,9],[3,3,9]"), ElementsAre(0, 2, 3));
}

// A code is three parts of three digits, each 100 above its value: 101, 190 and 102 give 1, 90 and
// 2. The defaults are 90, 91 and 92 by place. A code of the wrong length loses its good parts too,
// as 101193 shows.
TEST_F(ClubState, ABadPartOfAKitCodeReadsAsItsDefault) {
    EXPECT_THAT(ParsingUniformParam("101190102"), ElementsAre(1, 90, 2));
    EXPECT_THAT(ParsingUniformParam("1x1103999"), ElementsAre(90, 3, 92));
    EXPECT_THAT(ParsingUniformParam("101193"), ElementsAre(90, 91, 92));
}

TEST_F(ClubState, TheTacticsFileComesBackWholeOrNotAtAll) {
    KZPTacticsManager& mirror = KZPTacticsManager::inst();
    EXPECT_FALSE(mirror.LoadSquad());
    SignIn();
    mirror.m_curIndex = 2;
    mirror.SetTeamRole(8, 77);
    const auto ids = mirror.m_aPlayerID;
    const auto tactics = mirror.m_aPrivateTactics;
    mirror.SaveSquad();
    const std::string line = KZPFile::Read("Squad_Local.inl").value();
    EXPECT_THAT(line, testing::StartsWith("INACTIVE, "));

    // Blanked so that whatever is found later must have come from the file.
    mirror.m_curIndex = 0;
    mirror.m_aPlayerID = {};
    mirror.m_aPrivateTactics = {};
    mirror.m_aTeamRole = {};
    // One copy has a field too many, the other a role that is not a number. The first player id
    // must still be 0 after each, since a load that stopped halfway would have filled it.
    for (const std::string& damaged : {line + "0,", ReplaceAll(line, ",77,", ",x,")}) {
        KZPFile::Write("Squad_Local.inl", damaged);
        EXPECT_FALSE(mirror.LoadSquad());
        EXPECT_EQ(mirror.m_aPlayerID[0][0], 0);
    }
    KZPFile::Write("Squad_Local.inl", line);
    EXPECT_TRUE(mirror.LoadSquad());
    EXPECT_EQ(mirror.m_aPlayerID, ids);
    EXPECT_EQ(mirror.m_aPrivateTactics, tactics);
    EXPECT_EQ(mirror.GetTeamRole(8), 77);
}

} // namespace
} // namespace prxm2
