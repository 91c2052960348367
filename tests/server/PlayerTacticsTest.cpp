/*
 * Checks how a card's private tactics are stored through the server's request. One test saves a
 * valid 18-digit text and reads it back. The other sends requests that must be refused and then
 * looks at both cards involved, since a refusal has to leave the stored text as it was.
 */
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using ServerPlayerTactics = ServerTest;

TEST_F(ServerPlayerTactics, TacticsAreKeptAndSentWithTheCard) {
    const int playerId = user.Players().First()->Int(PlayerField::ID);
    EXPECT_EQ(user.Players().First()->Text(PlayerField::PrivateTactics), "332522345233121321");
    // The second pass sends the text that is already stored, which must still be answered with 0.
    for (int attempt = 0; attempt < 2; ++attempt) {
        user.RequestChangePlayerPrivateTactics(playerId, "512340123451234512");
        EXPECT_EQ(user.Result(), 0);
    }
    EXPECT_EQ(user.Players().GetPlayer(playerId)->Text(PlayerField::PrivateTactics), "512340123451234512");
}

TEST_F(ServerPlayerTactics, OnlyEighteenDigitsForTheClubsOwnCardAreTaken) {
    const int playerId = user.Players().First()->Int(PlayerField::ID);
    int otherClubsCard = 0;
    Edit([&](World& world) { otherClubsCard = LoadPlayers(world, 1).First()->Int(PlayerField::ID); });
    // The variant lets one case send a number where text belongs.
    const auto tactics = [](int id, std::variant<int, std::string> text) {
        return CallArguments{{"PlayerID", id}, {"ChangePlayerPrivateTactics", std::move(text)}};
    };
    // The cases with x and with a minus are 18 characters long, so checking the length alone would
    // let them through.
    const CallArguments requests[] = {
        tactics(playerId, "33252234523312132"),
        tactics(playerId, "3325223452331213210"),
        tactics(playerId, "33252234523312132x"),
        tactics(playerId, "3325223452331213-1"),
        tactics(playerId, "332522345233121321'; --"),
        tactics(playerId, 332522345),
        tactics(otherClubsCard, "332522345233121321"),
        tactics(0, "332522345233121321"),
        {{"PlayerID", playerId}},
    };
    for (const CallArguments& arguments : requests) {
        user.Call(eKZPMessage::ChangePlayerPrivateTactics, arguments);
        EXPECT_EQ(user.Result(), Answer::kBadRequest) << arguments.ToJson();
    }
    EXPECT_EQ(user.Players().GetPlayer(playerId)->Text(PlayerField::PrivateTactics), "332522345233121321");
    // The other club's card is looked up in the world, under club 1.
    Edit([&](World& world) {
        EXPECT_EQ(FindPlayer(world, 1, otherClubsCard)->Text(PlayerField::PrivateTactics),
                  "332522345233121321");
    });
}

} // namespace
} // namespace prxm2::server
