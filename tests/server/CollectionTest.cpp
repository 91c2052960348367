/*
 * Registers player cards into collections through a test user's requests and checks what the club
 * receives in return. The fixture writes cards and card fields straight into the world with Edit,
 * while every registration goes through `user`, as a client's would. Outcomes are then read from
 * the answer code, a freshly requested collection list, the club's fields or the mail table. Sign
 * picks the bonus of each card, so a test decides on which side of a collection's threshold the
 * card falls.
 */
#include <gmock/gmock.h>

#include "net/records/MarketRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using testing::ElementsAre;

/// Collection 101 pays 50 GP for 11511, 11509 and 11517 at attack 15, which they have; 102 pays a point
/// of attack for 12109, 12111 and 12120 at 20; 501 asks goalkeeping 15 of 16201, 16212 and 16221.
class ServerCollection : public ServerTest {
protected:
    CCollectionList Collections() {
        user.RequestCollectionInfo();
        return user.Read<CCollectionList>();
    }
    std::shared_ptr<CCollection> Collection(int id) {
        return Collections().Find(eKZPMSGCollection::CollectionID, id);
    }
    /// A reserve card of that licence with a base bonus of that much in every group.
    int Sign(int licence, int bonus) {
        // Edit has to run the lambda before it returns, as the id is read right after it. The loop
        // inside counts on the four base fields having consecutive values from BaseAttack on.
        int id = 0;
        Edit([&](World& world) {
            id = AddPlayer(world, user.clubId, licence, 1);
            for (int base = 0; base < 4; ++base)
                SetPlayerField(world, id, PlayerField::BaseAttack + base, bonus);
        });
        return id;
    }
    // The query sets no order, so a test that expects several mails must not compare them by
    // position.
    std::vector<int> MailedItems() {
        std::vector<int> items;
        Edit([&](World& world) {
            for (const Row& row : world.db.Rows("SELECT ItemID FROM mail WHERE ClubID = ?", {user.clubId}))
                items.push_back(row.Int("ItemID"));
        });
        return items;
    }
};

TEST_F(ServerCollection, EveryCollectionIsListedBegunOrNot) {
    const CCollectionList list = Collections();
    ASSERT_EQ(list.nCount(), 30);
    EXPECT_EQ(list.First()->Int(eKZPMSGCollection::CollectionID), 101);
    EXPECT_EQ(list[29]->Int(eKZPMSGCollection::CollectionID), 506);
    // The numbers are pairs of a licence and its registered flag, so six of them cover three
    // licences, none registered yet. The four from LicenseID4 on are two empty pairs, since this
    // collection has three licences.
    EXPECT_THAT(list.First()->Ints<6>(eKZPMSGCollection::LicenseID1),
                ElementsAre(11511, 0, 11509, 0, 11517, 0));
    EXPECT_THAT(list.First()->Ints<4>(eKZPMSGCollection::LicenseID4), ElementsAre(0, 0, 0, 0));
}

TEST_F(ServerCollection, TheLastLicenceOfACollectionPaysItsReward) {
    const int first = Sign(11511, 0);
    // Both cards are signed before the first request goes out, because the braced list is
    // evaluated before the loop body runs.
    for (const int card : {first, Sign(11509, 0)}) {
        user.RequestCollectionPlayerRegister(card, 101);
        ASSERT_EQ(user.Result(), 0) << card;
    }
    EXPECT_FALSE(user.Players().GetPlayer(first)) << "the card is used up";
    EXPECT_THAT(Collection(101)->Ints<6>(eKZPMSGCollection::LicenseID1),
                ElementsAre(11511, 1, 11509, 1, 11517, 0));
    EXPECT_THAT(MailedItems(), ElementsAre());

    const int last = Sign(11517, 0);
    user.RequestCollectionPlayerRegister(last, 101);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_THAT(MailedItems(), ElementsAre(1)) << "50 GP";
    // The repeat names a card that the registration before it used up. The next request brings a
    // fresh card of the same licence, so there the refusal comes from the licence's flag.
    user.RequestCollectionPlayerRegister(last, 101);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "a repeat";
    user.RequestCollectionPlayerRegister(Sign(11517, 0), 101);
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "registered already";
    EXPECT_EQ(MailedItems().size(), 1);
}

TEST_F(ServerCollection, AStatRewardRaisesTheClubsBonus) {
    for (const int licence : {12109, 12111, 12120}) {
        // A bonus of 1 gives 12120 an attack of 19, so 2 brings it to exactly the 20 asked:
        // reaching the threshold is enough.
        user.RequestCollectionPlayerRegister(Sign(licence, 2), 102);
        ASSERT_EQ(user.Result(), 0) << licence;
    }
    EXPECT_EQ(user.Club().Int(ClubField::CollectionAttack), 1);
    EXPECT_EQ(user.Club().Int(ClubField::CollectionDefense), 0);
}

TEST_F(ServerCollection, OnlyAFreeCardThatReachesTheThresholdIsTaken) {
    const int weak = Sign(12120, 1); // attack 19
    // The test above has both licences accepted at a bonus of 2, so at 5 their attack can't be the
    // reason for a refusal.
    const int locked = Sign(12111, 5);
    const int inSquad = Sign(12109, 5);
    Edit([&](World& world) {
        SetPlayerField(world, locked, PlayerField::Locking, 1);
        SetPlayerField(world, inSquad, PlayerField::Formation, 30);
    });
    const int engraved = Sign(12120, 0);
    Edit([&](World& world) {
        SetPlayerField(world, engraved, PlayerField::EngraveStats1, 1);
        SetPlayerField(world, engraved, PlayerField::EngraveValue1, 2);
    });
    // The accepted card stands last. It registers 12120, after which `weak` would be refused for
    // that instead of for its attack.
    const struct {
        int player, collection, result;
    } cases[] = {
        {weak, 102, Answer::kBadRequest},
        {locked, 102, Answer::kBadRequest},
        {inSquad, 102, Answer::kBadRequest},
        {weak, 101, Answer::kBadRequest}, // not a licence of it
        {weak, 999, Answer::kBadRequest},
        {1, 102, Answer::kBadRequest},
        {engraved, 102, 0}, // 18 + 2
    };
    for (const auto& [player, collection, result] : cases) {
        user.RequestCollectionPlayerRegister(player, collection);
        EXPECT_EQ(user.Result(), result) << player << " " << collection;
    }
}

TEST_F(ServerCollection, AGoalkeepersGoalkeepingTakesHisDefenceBonus) {
    // An attack bonus of 9 leaves goalkeeping below the 15 asked, so this card is refused. The
    // second card has 2 in every group, defence included, and that takes it over.
    int keeper = Sign(16221, 0); // goalkeeping 13.3
    Edit([&](World& world) { SetPlayerField(world, keeper, PlayerField::BaseAttack, 9); });
    user.RequestCollectionPlayerRegister(keeper, 501);
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
    keeper = Sign(16221, 2);
    user.RequestCollectionPlayerRegister(keeper, 501);
    EXPECT_EQ(user.Result(), 0);
}

} // namespace
} // namespace prxm2::server
