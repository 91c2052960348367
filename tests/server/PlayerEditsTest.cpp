/*
 * Checks the changes a user can make to single players: name, shirt number, lock and sale. Each
 * test sends the request and then fetches the squad or the club again, so it sees what the server
 * kept and not what the client assumed. Input outside the rules is a bad request, while a player
 * who may not be sold gets a refusal of the game's own. The sale tests share a fixture that picks
 * a squad player and a reserve.
 */
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using ServerPlayerEdits = ServerTest;

class ServerSale : public ServerTest {
protected:
    /// A player of the squad, and one of the reserve.
    int starter = 0;
    // Set once in the constructor and still holds the id after the sale, which lets tests ask for
    // a player who is gone.
    int reserve = 0;

    ServerSale() {
        const CPlayerList players = user.Players();
        starter = players.Find(PlayerField::Formation, 0)->Int(PlayerField::ID);
        reserve = players.Find(PlayerField::Formation, kReserveSlot)->Int(PlayerField::ID);
    }

    int SP() { return user.Club().Int(ClubField::SP); }
};

TEST_F(ServerPlayerEdits, NameNumberAndLockAreKept) {
    const int id = user.Players().First()->Int(PlayerField::ID);
    // A name beyond plain ASCII, to show that it comes back unchanged.
    user.RequestChangePlayerName(id, "Ödegaard Jr");
    EXPECT_EQ(user.Result(), 0);
    // The highest number allowed; 31 is refused in the next test.
    user.RequestChangePlayerNo(id, 30);
    EXPECT_EQ(user.Result(), 0);
    user.RequestChangePlayerLock(id, 1);
    EXPECT_EQ(user.Result(), 0);

    const auto player = user.Players().GetPlayer(id);
    EXPECT_EQ(player->Text(PlayerField::Name), "Ödegaard Jr");
    EXPECT_EQ(player->Int(PlayerField::No), 30);
    EXPECT_EQ(player->Int(PlayerField::Locking), 1);
    user.RequestChangePlayerLock(id, 0);
    EXPECT_EQ(user.Players().GetPlayer(id)->Int(PlayerField::Locking), 0);
}

TEST_F(ServerPlayerEdits, BadInputIsRefusedAndChangesNothing) {
    using enum eKZPMessage;
    const int id = user.Players().First()->Int(PlayerField::ID);
    // These two helpers fill in a valid player of the user's, so that only the name or the number
    // can be at fault.
    const auto name = [&](std::string text) {
        return CallArguments{{"PlayerID", id}, {"ChangePlayerName", std::move(text)}};
    };
    const auto number = [&](int value) { return CallArguments{{"PlayerID", id}, {"ChangePlayerNo", value}}; };
    // Each request breaks one rule: an empty name, a blank in front, two blanks together,
    // brackets, a line break, 21 letters, a player who is not the user's, numbers on both sides of
    // 1 to 30, and a lock that is neither 0 nor 1.
    const std::pair<eKZPMessage, CallArguments> requests[] = {
        {ChangePlayerName, name("")},
        {ChangePlayerName, name(" Lead")},
        {ChangePlayerName, name("Two  Blanks")},
        {ChangePlayerName, name("Tag[b]")},
        {ChangePlayerName, name("Two\nLines")},
        {ChangePlayerName, name(std::string(21, 'a'))},
        {ChangePlayerName, {{"PlayerID", 1}, {"ChangePlayerName", "Other Club"}}},
        {ChangePlayerNo, number(0)},
        {ChangePlayerNo, number(31)},
        {ChangePlayerLock, {{"PlayerID", id}, {"ChangePlayerLock", 2}}},
        {SellPlayer, {{"PlayerID", 1}}},
    };
    const CPlayerList before = user.Players();
    for (const auto& [message, arguments] : requests) {
        user.Call(message, arguments);
        EXPECT_EQ(user.Result(), Answer::kBadRequest) << arguments.ToJson();
    }
    // The edited player is the first one, so comparing that row's values shows that no bad request
    // got through.
    EXPECT_EQ(user.Players().First()->param, before.First()->param);
    EXPECT_EQ(user.Players().nCount(), before.nCount());

    // The longest name allowed, one letter below the refused one.
    user.RequestChangePlayerName(id, std::string(20, 'a'));
    EXPECT_EQ(user.Result(), 0) << "twenty letters fit";
}

TEST_F(ServerSale, OnlyAnUnlockedReservePlayerIsSoldAndPaysFor) {
    const int before = SP();
    user.RequestSellPlayer(starter);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::SellPlayer_CanSellReservePlayer));
    // Being in the reserve is not enough: the lock alone blocks the sale.
    user.RequestChangePlayerLock(reserve, 1);
    user.RequestSellPlayer(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::SellPlayer_CanSellReservePlayer));
    // Moved to training before the unlock, so the next refusal is due to the slot and not to the
    // lock.
    Edit([&](World& world) { SetPlayerField(world, reserve, PlayerField::Formation, kTrainingSlot); });
    user.RequestChangePlayerLock(reserve, 0);
    user.RequestSellPlayer(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::SellPlayer_CanSellReservePlayer));
    // None of the three refused sales paid anything.
    EXPECT_EQ(SP(), before);

    Edit([&](World& world) { SetPlayerField(world, reserve, PlayerField::Formation, kReserveSlot); });
    const int count = user.Players().nCount();
    user.RequestSellPlayer(reserve);
    EXPECT_EQ(user.Result(), 0);
    // This player is worth 1000 SP, paid to the club at once and not by mail.
    EXPECT_EQ(SP(), before + 1000);
    EXPECT_EQ(user.Players().nCount(), count - 1);
    EXPECT_FALSE(user.Players().GetPlayer(reserve));

    user.RequestSellPlayer(reserve);
    // The id no longer belongs to the club, so a repeat is a bad request and pays nothing more.
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "sold already";
    EXPECT_EQ(SP(), before + 1000);
}

TEST_F(ServerSale, TheRolesOfASoldPlayerGoToNobody) {
    // Role fields hold player ids. The reserve gets two and the starter one, to tell clearing the
    // sold player's roles from clearing all of them.
    Edit([&](World& world) {
        SetClubField(world, user.clubId, ClubField::Captain, reserve);
        SetClubField(world, user.clubId, ClubField::Striker, starter);
        SetClubField(world, user.clubId, ClubField::CornerKickerRight, reserve);
    });
    user.RequestSellPlayer(reserve);
    ASSERT_EQ(user.Result(), 0);
    const CClubInfo club = user.Club();
    // 0 stands for nobody; a role must not keep the id of a player who has left.
    EXPECT_EQ(club.Int(ClubField::Captain), 0);
    EXPECT_EQ(club.Int(ClubField::CornerKickerRight), 0);
    EXPECT_EQ(club.Int(ClubField::Striker), starter) << "another's role stays";
}

} // namespace
} // namespace prxm2::server
