/*
 * Drives the match engine through the static calls of KZPLiveMarshalling and compares the records
 * it fills in, byte for byte where nothing may differ. The calls take no handle, so sides and game
 * carry over from one test to the next. Every test therefore sets its own ground first, with
 * StartMatch or by destroying whatever game is left.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "tests/support/MatchWatcher.h"
#include "tests/support/TestSide.h"

namespace prxm2 {
namespace {

using Engine = KZPLiveMarshalling;

// Comparing raw bytes includes any padding and tells 0 from -0, so it is stricter than comparing
// fields. It suits plain records without pointers to data of their own.
template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

sPlayerData FinalRecord(int index) {
    // The sevens are there to be overwritten: a record of zeros then proves that the engine wrote
    // it, even for a bad index.
    sPlayerData data{.iTeam = 7, .playerPoint = 7};
    Engine::Interface_GetPRDataFinal(index, data);
    return data;
}

TEST(KestrovaInterface, GivesZerosWithoutAMatchOrForABadIndex) {
    ASSERT_TRUE(Engine::IsAvailable());
    Engine::Interface_DestroyFootballGame();
    // The second call finds no game, and neither do the update and the change of tactics after it.
    // All must pass without effect.
    Engine::Interface_DestroyFootballGame();
    Engine::Interface_UpdateFootballGame(1);
    Engine::Interface_ArticlesDataChange(0, {});
    sGameState state{.bSecondHalf = 1, .iCelemonyType = 1};
    Engine::Interface_GetGameStateData(state);
    EXPECT_EQ(state, sGameState{});
    EXPECT_TRUE(SameBytes(FinalRecord(0), {}));

    TestSide().HandOver(2);
    StartMatch(TestSide(), TestSide(), 1);
    Engine::Interface_ArticlesDataChange(-1, {});
    // The valid indexes are 0 to 35, eighteen for each side, so these are the nearest ones
    // outside.
    for (const int index : {-1, 36})
        EXPECT_TRUE(SameBytes(FinalRecord(index), {})) << index;
}

TEST(KestrovaInterface, KeepsTheSidesUntilAClubIsSetAgain) {
    StartMatch(TestSide(), TestSide(), 1);
    // The side is full already. The extra record must not spoil it, as the next creation still
    // succeeds. Setting the club again empties the side, and creation then returns 0.
    Engine::Interface_SetPRData(1, {}); // a nineteenth player
    Engine::Interface_DestroyFootballGame();
    EXPECT_NE(Engine::Interface_CreateFootballGame(), 0);
    Engine::Interface_SetClubData(1, {});
    EXPECT_EQ(Engine::Interface_CreateFootballGame(), 0);
}

// Home players have the frame indexes 0 to 10 and away players 11 to 21, each side led by its
// keeper. For a turn about y, y / w is the tangent of half the angle, so a quarter turn to the
// left gives tan(-45°) = -1, whichever sign the quaternion has.
TEST(KestrovaInterface, LinesUpWithHomeDefendingPlusX) {
    StartMatch(TestSide(), TestSide(), 1);
    const MatchFrame frame = MatchFrame::Read();
    EXPECT_EQ(frame.state.ePlayMode, ePlayState::BeforeKickOff);
    EXPECT_EQ(frame.state.assistPlayerIndex, -1);
    EXPECT_EQ(frame.ball.kPos, glm::vec3(0, 0.15f, 0));
    EXPECT_GT(frame.players[0].kPos.x, 45);
    EXPECT_LT(frame.players[11].kPos.x, -45);
    // The left backs, with left-handed axes.
    EXPECT_LT(frame.players[1].kPos.z, -15);
    EXPECT_GT(frame.players[12].kPos.z, 15);
    // The home keeper looks along -x, a quarter turn to the left of +z.
    EXPECT_NEAR(frame.players[0].kQuternion.y / frame.players[0].kQuternion.w, -1, 0.01);
}

TEST(KestrovaInterface, PlaysOneMatchForASeedAtAnyStep) {
    const auto play = [](int seed, float step) {
        StartMatch(TestSide(), TestSide(), seed);
        // NaN and a negative step go in before the real ones and must not upset the match that
        // follows.
        Engine::Interface_UpdateFootballGame(NAN);
        Engine::Interface_UpdateFootballGame(-5);
        FinishMatch(step);
        return MatchFrame::Read();
    };
    const MatchFrame end = play(7, 0.024f);
    EXPECT_TRUE(SameBytes(play(7, 0.0001f), end));
    EXPECT_TRUE(SameBytes(play(7, 1.5f), end));
    // Another seed has to end differently, or the equalities above would prove nothing.
    EXPECT_FALSE(SameBytes(play(8, 1.5f), end));
}

TEST(KestrovaInterface, FreezesAtGameOverAndRatesAllThirtySix) {
    StartMatch(TestSide(100), TestSide(30), 1);
    const sGameState result = FinishMatch();
    EXPECT_EQ(result.ePlayMode, ePlayState::GameOver);
    EXPECT_GT(result.iScore[sGameState::kHome], result.iScore[sGameState::kAway]);

    const MatchFrame end = MatchFrame::Read();
    Engine::Interface_UpdateFootballGame(1.01f);
    EXPECT_TRUE(SameBytes(MatchFrame::Read(), end));

    std::array<float, 2> sums{};
    for (int index = 0; index < 2 * kPlayersPerSide; ++index) {
        const float rating = FinalRecord(index).playerPoint;
        EXPECT_TRUE(rating >= 4 && rating <= 10 && rating == std::round(rating * 10) / 10) << rating;
        // Indexes 0 to 17 divide to 0, the home side, and 18 to 35 to 1, the away side. The
        // stronger home side must come out with the higher sum.
        sums[index / kPlayersPerSide] += rating;
    }
    EXPECT_GT(sums[0], sums[1]);
}

} // namespace
} // namespace prxm2
