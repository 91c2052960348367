/*
 * Checks how a card's strength is summed from its table row, its own bonuses and those of the
 * club, and how the squad's strength is summed from its cards. The tests do not sign in: they
 * write the club's fields and card list directly, so that each bonus is known. Differences from
 * the plain card or its table row keep the results independent of the table's numbers.
 */
#include "club/Abilities.h"

#include "club/cards/KZPCardManager.h"

#include "tests/club/Cards.h"
#include "tests/club/ClubTest.h"

namespace prxm2 {
namespace {

using namespace KZPGlobal;
using enum eKZPMSGPlayer;
using testing::ElementsAre;
using Abilities = ClubTest;

// Stat 29 gains 5 + 3 + 4 + 1 = 13, of which all but the base 5 counts as added. Stat 6, a defence
// stat, gains nothing. The collection's 2 is not in the 13 but does count in the total, which
// rises by 6 * 15 = 90.
TEST_F(Abilities, AGoalkeepersDefenceBonusesGoToGoalkeeping) {
    CPlayer keeper = *MakeCard(eKZPPosition::GK);
    const int plainTotal = GetPlayerAbilityTotal(keeper);
    const int plainMain = GetHighestAbility(keeper);
    keeper.Set(BaseDefense, 5);
    keeper.Set(Defense, 3);
    keeper.Set(EngraveStats2, 2);
    keeper.Set(EngraveValue2, 4);
    club.m_cMyClubInfo->Set(eKZPMSGClubInfo::CollectionDefense, 2);
    club.m_cMyClubInfo->Set(eKZPMSGClubInfo::ATeamClearGaolkeeper, 1);

    const auto& table = KZPDataManager::inst().GetPlayer(keeper.Int(License)).iStat;
    StatValues total{};
    StatValues added{};
    GetPlayerAbility(keeper, &total, &added, false);
    EXPECT_THAT((std::array{total[6] - table[6], added[6], total[29] - table[29], added[29]}),
                ElementsAre(0, 0, 13, 8));
    EXPECT_EQ(GetHighestAbility(keeper), plainMain + 13);
    EXPECT_EQ(GetPositionAbility(keeper, 4, true), plainMain + 12);
    EXPECT_EQ(GetPlayerBaseMainAbility(keeper), plainMain + 8);
    EXPECT_EQ(GetPlayerAbilityTotal(keeper), plainTotal + 6 * (13 + 2));
}

TEST_F(Abilities, AnUnknownCampOrEngravingIsSkipped) {
    CPlayer card = *MakeCard(eKZPPosition::MF);
    const sDataTraining& camp = KZPDataManager::inst().m_mapTaining.Rows().front();
    // Fills fifteen fields in a row: three trainings of an id and two values, then three
    // engravings of a group and a value. Only the second of each is usable, since 987654 and 0 are
    // no camps, and 6 and -1 are outside the five groups.
    for (int field = 0; const int value : {987654, 9, 9, camp.iID, 5, 2, 0, 9, 9, 6, 9, 2, 3, -1, 9})
        card.Set(TrainingID1 + field++, value);

    GroupBonus trained{};
    trained[camp.iAdven - 1] += 5;
    trained[camp.iPanal - 1] -= 2;
    EXPECT_EQ(club.GetTrainingStat(card), trained);
    EXPECT_THAT(club.GetEngraveStat(card), ElementsAre(0, 3, 0, 0, 0));
}

// Halves go towards the larger number, so 64.5 gives 65 and -1.5 gives -1, not -2.
TEST_F(Abilities, HalvesRoundUp) {
    EXPECT_THAT((std::array{CalcRounding(387.0f / 6), CalcRounding(386.0f / 6), CalcRounding(-1.5f)}),
                ElementsAre(65, 64, -1));
}

TEST_F(Abilities, SquadStrengthCountsThePitchAsItIsBeingEdited) {
    struct AllOnThePitch : EditedSquad {
        int GetSquadFormation(int) const override { return 25; }
    } edited;
    // Both cards come from the same table row and are equally strong. Slot 26 is on the bench, so
    // one counts until the edited squad puts both on 25.
    club.m_cMyPlayerList->rows = {MakeCard(eKZPPosition::FW, 25), MakeCard(eKZPPosition::FW, 26)};
    const int one = GetPlayerAbilityTotal(*club.GetPlayerbyIndex(0));
    EXPECT_EQ(GetSqaudAbility(), one);
    SetEditedSquad(&edited);
    EXPECT_EQ(GetSqaudAbility(), 2 * one);
    KZPCardManager::inst().SetSort1(eCardSortPos::GK);
    ASSERT_TRUE(KZPCardManager::inst().m_listSorted.empty());
    EXPECT_EQ(GetSqaudAbility(), 2 * one) << "the card list's filter leaves the squad as strong as it is";
    // A list passed in is judged by its cards' own slots, not by the edit.
    EXPECT_EQ(GetSqaudAbility(club.m_cMyPlayerList->rows), one);
}

TEST_F(Abilities, AShortCardKeepsEachFieldUnderItsName) {
    CShortPlayer source;
    for (int field = 0; field < std::ssize(source.param); ++field)
        source.Set(eKZPMSGShortPlayer::ID + field, 100 + field);
    // Each source value is 100 plus its field's offset, so it tells where it came from. Fields
    // that the short card lacks read 0.
    const CPlayer card = *ConvertToPlayer(source);
    EXPECT_THAT(card.Ints<10>(Potential), ElementsAre(112, 0, 0, 113, 114, 115, 116, 0, 0, 117));
    EXPECT_THAT(card.Ints<2>(EngraveValue3), ElementsAre(131, 0));
}

} // namespace
} // namespace prxm2
