/*
 * Plays whole matches between made-up sides and judges them by the frames that WatchMatch hands to
 * a callback. Some tests gather what was seen in sets, others average a measure with AverageInPlay
 * and compare two sides that differ in one setting. In a frame the home players come first, at 0
 * to 10, and home attacks towards -x.
 */
#include <set>

#include <glm/glm.hpp>
#include <gmock/gmock.h>

#include "tests/support/MatchWatcher.h"
#include "tests/support/TestSide.h"

namespace prxm2 {
namespace {

using Engine = KZPLiveMarshalling;
using enum ePlayerInstruction;

/// The average of `measure` over the open play of one match.
float AverageInPlay(const TestSide& home, const std::function<float(const MatchFrame&)>& measure) {
    // Opponent and seed are the same for every call, so two averages differ through the home side
    // alone.
    StartMatch(home, TestSide(), 1);
    float sum = 0;
    float frames = 0;
    WatchMatch(0.5f, [&](const MatchFrame& frame) {
        if (frame.state.ePlayMode == ePlayState::PlayIng) {
            sum += measure(frame);
            ++frames;
        }
    });
    // Without a frame of open play this is 0 / 0, a NaN, and any EXPECT_LT or EXPECT_GT given it
    // fails.
    return sum / frames;
}

TEST(KestrovaPlay, KeepsItsPromisesAndShowsTheWholeGame) {
    std::set<ePlayState> states;
    std::set<eAnimStateType> actions;
    for (int seed = 0; seed < 6; ++seed) {
        // Seeds 0 to 5 take line-ups 0 to 5 for home and 6 to 11 for away, so twelve are used. The
        // style seed % 4 + 1 runs through 1, 2, 3, 4, 1, 2.
        StartMatch(TestSide(80, kLineUps[seed]).Styles(seed % 4 + 1, 2),
                   TestSide(70, kLineUps[seed + 6]).Styles(3, seed % 4 + 1).Instruct(OffsideTrap, 2), seed);
        const WatchedMatch match = WatchMatch(0.1f, [&](const MatchFrame& frame) {
            // The sets are filled over all six matches: rare events such as a yellow card need to
            // turn up in just one of them.
            states.insert(frame.state.ePlayMode);
            for (const sPlayerData& player : frame.players)
                actions.insert(player.eAnimState);
        });
        EXPECT_EQ(match.fault, "") << "seed " << seed;
    }
    using enum ePlayState;
    using enum eAnimStateType;
    EXPECT_THAT(states, testing::IsSupersetOf({Goal, FreeKick, IndirectFreeKick, ThrowIn, Corners, GoalKick,
                                               GK_Catch, Card_Yellow, HalfTimeScene}));
    EXPECT_THAT(actions, testing::IsSupersetOf({KICK, TRAPPING, THROW, HEADING, TACKLE, GK_PUNCH, GK_CATCH}));
}

TEST(KestrovaPlay, SurvivesNonsenseRecords) {
    // One side has nothing but zeros. The other has abilities of a million, styles out of range,
    // cells from -9 to 42 across, and instructions that alternate between the lowest int and 9.
    // The watcher must still find no fault.
    TestSide blank(0);
    blank.tactics = {};
    TestSide wild(1'000'000);
    wild.tactics.iAttackStyle = -3;
    wild.tactics.iDefenseStyle = 99;
    for (int k = 0; k < kPlayersPerSide; ++k) {
        wild.tactics.krgPlayer[k].kPosition = {k * 3 - 9, k % 2 == 0 ? 5 : -k};
        wild.tactics.krgPlayer[k].byrgPersonalInstruction.fill(k % 2 == 0 ? INT32_MIN : 9);
    }
    StartMatch(blank, wild, 1);
    EXPECT_EQ(WatchMatch(0.1f).fault, "");
}

TEST(KestrovaPlay, DoesNotSwarmRoundTheBall) {
    const auto nearBall = [](const MatchFrame& frame) {
        // Both sides and their keepers are counted, so the limit of 4.5 applies to all the players
        // within 8 of the ball.
        return static_cast<float>(std::ranges::count_if(
            frame.players, [&](const sPlayerData& p) { return glm::distance(p.kPos, frame.ball.kPos) < 8; }));
    };
    EXPECT_LT(AverageInPlay(TestSide(), nearBall), 4.5f);
}

TEST(KestrovaPlay, FollowsStylesAndInstructions) {
    const auto width = [](const MatchFrame& frame) {
        return frame.players[8].kPos.z - frame.players[5].kPos.z;
    };
    EXPECT_GT(AverageInPlay(TestSide().Styles(3, 1), width),
              AverageInPlay(TestSide().Styles(2, 1), width) + 3);

    const auto advance = [](const MatchFrame& frame) {
        // Home attacks towards -x, so a positive difference means that player 2 stands further
        // forward than player 3.
        return frame.players[3].kPos.x - frame.players[2].kPos.x;
    };
    TestSide stepsUp;
    stepsUp.tactics.krgPlayer[2].byrgPersonalInstruction[static_cast<size_t>(AttackLineHeight)] = 1;
    stepsUp.tactics.krgPlayer[2].byrgPersonalInstruction[static_cast<size_t>(DefenseLineHeight)] = 0;
    EXPECT_GT(AverageInPlay(stepsUp, advance), 3);

    const auto dribbling = [](const MatchFrame& frame) {
        const int holder = frame.state.iBallPlayer;
        // Holders below 11 are home players. As each frame gives 1 or 0, the average is the share
        // of open play in which home dribbles, and it must grow by more than 15 per cent.
        return holder < 11 && frame.players[holder].eAnimMove == eAnimMoveType::MOVE_DRIBBLE ? 1.0f : 0.0f;
    };
    EXPECT_GT(AverageInPlay(TestSide().Instruct(DribbleRating, 3), dribbling),
              AverageInPlay(TestSide().Instruct(DribbleRating, 1), dribbling) * 1.15f);
}

TEST(KestrovaPlay, TakesNewCellsWithoutStopping) {
    TestSide home;
    StartMatch(home, TestSide(), 1);
    // Four seconds take the match past the kick-off, so the new cells arrive in open play, and the
    // mode is read again straight after the change.
    Engine::Interface_UpdateFootballGame(4);
    std::swap(home.tactics.krgPlayer[1], home.tactics.krgPlayer[4]); // the full backs change wings
    Engine::Interface_ArticlesDataChange(0, home.tactics);
    EXPECT_EQ(MatchFrame::Read().state.ePlayMode, ePlayState::PlayIng);
    Engine::Interface_UpdateFootballGame(15);
    const MatchFrame frame = MatchFrame::Read();
    // Player 1 starts on the side of negative z, so a greater z than player 4's means that the two
    // have really changed wings.
    EXPECT_GT(frame.players[1].kPos.z, frame.players[4].kPos.z);
}

TEST(KestrovaPlay, UsesTheNamedCornerTakerOnlyIfHeIsAnOutfielder) {
    // Home licences are 100 plus the index. 103 is an outfielder and takes the corners himself. 0
    // names nobody, 100 is the keeper and 115 sits on the bench, so these fall back on player 6,
    // whose crossing of 100 beats the others' 90.
    const std::pair<int, int> takerByLicence[] = {{103, 3}, {0, 6}, {100, 6}, {115, 6}};
    for (const auto& [licence, expected] : takerByLicence) {
        TestSide home(90);
        home.players[6].aiAbility[static_cast<size_t>(eAbility::Tec_Cross)] = 100;
        home.tactics.kSetPiece.iCornerKickerLeft = home.tactics.kSetPiece.iCornerKickerRight = licence;
        StartMatch(home, TestSide(50), 2);
        std::set<int> takers;
        WatchMatch(0.5f, [&](const MatchFrame& frame) {
            // Home attacks the goal at -x, so this picks out its own corners. The ball must also
            // lie still near the goal line, because before that the taker may not have been
            // settled.
            const bool placed = frame.ball.kPos.x < -52 && frame.ball.kPos.x > -52.5f;
            if (frame.state.ePlayMode == ePlayState::Corners && placed && frame.ball.kVal == glm::vec3())
                takers.insert(frame.state.iBallPlayer);
        });
        EXPECT_THAT(takers, testing::ElementsAre(expected)) << "licence " << licence;
    }
}

} // namespace
} // namespace prxm2
