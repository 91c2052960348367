/*
 * Builds both sides of a match from the signed-in club, the arcade stages or the national teams,
 * and checks what the match code makes of them. BeginLiveMode is used where a start must be
 * accepted or refused, and MakeTeam where a test fills the two sides itself. Both leave their
 * results in the shared team object, which the fixture reads through its home and away references.
 * One test goes on to play a whole match.
 */
#include "live/KZPLiveManager.h"
#include "live/teams/EngineAbilities.h"
#include "live/teams/KZPLiveTestTeam.h"
#include "live/teams/TableTeams.h"
#include "tests/club/ClubTest.h"
#include "tests/support/ArcadeMatch.h"
#include "tests/support/MatchWatcher.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using Card = eKZPMSGPlayer;

class LiveTeam : public ClubTest {
protected:
    LiveTeam() { SignIn(); }

    /// The user's own squad on separate cards.
    CPlayerList Twins() const {
        // Each card is copied, not shared, so a test can spoil the opponent without touching the
        // club's own squad.
        CPlayerList twins;
        for (const auto& card : club.GetSquadPlayerList())
            twins.rows.push_back(std::make_shared<CPlayer>(*card));
        return twins;
    }

    bool BeginFriendly(const CPlayerList& opponent) {
        return live.BeginLiveMode(eKZPMatchType::Friendly, ArcadeClub(7), &opponent);
    }

    static int BestAbility(const sLiveTeam& side) {
        int best = 0;
        // Only the first eleven entries count, so a strong player further down the list cannot
        // hide a wrong scale.
        for (const KZP_PLAYER& player : std::span(side.kData.krgPlayerList).first(11))
            best = std::max(best, std::ranges::max(player.aiAbility));
        return best;
    }

    KZPLiveManager& live = KZPLiveManager::inst();
    KZPLiveTeam& teams = KZPLiveTeam::inst();
    // These are references, so a test sees what the latest start wrote. They are initialised from
    // teams, which must stay declared above them.
    sLiveTeam& home = teams.GetTeamInfo(eTeam::Home);
    sLiveTeam& away = teams.GetTeamInfo(eTeam::Away);
};

TEST_F(LiveTeam, ANewClubPlaysAWholeMatchAgainstTheFirstArcadeStage) {
    RunFor(3);
    ASSERT_TRUE(live.BeginLiveMode(eKZPMatchType::Arcade, ArcadeClub(kFirstArcadeStage), nullptr));
    EXPECT_EQ(host.CountCalls(eKZPMessage::MatchStart), 1);
    EXPECT_EQ(away.kData.krgPlayerList[0].iCondition, -20);
    const auto captain = club.GetPlayerbyPlayerID(club.GetClubINT(eKZPMSGClubInfo::Captain));
    EXPECT_EQ(home.kData.kTactics.kSetPiece.iCaptain, captain->Int(Card::License));

    // The seed is in the environment only while the game is created, and is removed so that later
    // tests do not inherit it.
    setenv("KESTROVA_SEED", "1", 1);
    KZPLiveMarshalling::Interface_CreateFootballGame();
    unsetenv("KESTROVA_SEED");
    // The outcome is held by value, so it can still be checked after the game is destroyed.
    const WatchedMatch match = WatchMatch(0.25f);
    KZPLiveMarshalling::Interface_DestroyFootballGame();
    EXPECT_EQ(match.fault, "");
    EXPECT_EQ(match.result.ePlayMode, ePlayState::GameOver);
    EXPECT_GT(match.result.iScore[sGameState::kHome], match.result.iScore[sGameState::kAway]);
}

TEST_F(LiveTeam, AnUnfitSideStartsNoMatchAndKeepsTheOldTactics) {
    // In order: a player too few, the same card twice, a formation slot too high and one below
    // zero, private tactics of 17 characters, 18 characters ending in a letter, and a stat that is
    // not a number.
    const std::function<void(CPlayerList&)> faults[] = {
        [](auto& side) { side.rows.pop_back(); },
        [](auto& side) { side.rows.push_back(side[0]); },
        [](auto& side) { side[3]->Set(Card::Formation, 33); },
        [](auto& side) { side[3]->Set(Card::Formation, -1); },
        [](auto& side) { side[17]->Set(Card::PrivateTactics, "33252234523312132"); },
        [](auto& side) { side[17]->Set(Card::PrivateTactics, "33252234523312132x"); },
        [](auto& side) { side[17]->Set(Card::Physical, "many"); },
    };
    // The unspoiled copy must start first; this shows that each later refusal comes from the one
    // fault added.
    ASSERT_TRUE(BeginFriendly(Twins()));
    const int starts = host.CountCalls(eKZPMessage::MatchStart);
    const int style = home.kData.kTactics.iAttackStyle;
    // The club's setting now differs from the tactics in use, so a refused start that had already
    // copied it would show as style + 1.
    club.m_cMyClubInfo->Set(eKZPMSGClubInfo::Attack, style + 1);
    RunFor(4);
    for (const auto& spoil : faults) {
        // A fresh copy each round keeps the faults from piling up, and the cleared toasts make the
        // count below belong to this refusal alone.
        CPlayerList opponent = Twins();
        spoil(opponent);
        toasts.clear();
        EXPECT_FALSE(BeginFriendly(opponent));
        EXPECT_EQ(TakeErrors().size(), 1);
        EXPECT_EQ(toasts.size(), 1);
    }
    EXPECT_EQ(host.CountCalls(eKZPMessage::MatchStart), starts);
    EXPECT_EQ(home.kData.kTactics.iAttackStyle, style);
}

TEST_F(LiveTeam, TheBestBecomesAHundredAndTheWeakerSideIsSquared) {
    // A footballer whom the table lacks has only his card's bonuses, in 24 of the 30 stats.
    const auto bestOfEach = [&](int homeStat, int awayStat) {
        for (const auto& [side, stat] : {std::pair{&home, homeStat}, {&away, awayStat}}) {
            side->listPlayer = Twins().rows;
            for (const auto& card : side->listPlayer) {
                // An id of -1 matches no footballer in the table, so the result depends on the
                // card's bonuses alone.
                card->Set(Card::License, -1);
                for (int group = 0; group < 4; ++group)
                    card->Set(Card::BaseAttack + group, stat);
            }
        }
        // MakeTeam is called directly, so it works on the lists filled above.
        EXPECT_TRUE(teams.MakeTeam());
        return std::array{BestAbility(home), BestAbility(away)};
    };
    EXPECT_THAT(bestOfEach(50, 50), ElementsAre(100, 100));
    // The common scale 100/50 turns 25 into 50; the ratio of the sides, 0.5, squared takes that to
    // 12.5, cut to 12.
    EXPECT_THAT(bestOfEach(25, 50), ElementsAre(12, 100));
    // A side with nothing still gets 1, and with both sides at 0 there is no best to divide by,
    // yet each also ends at 1.
    EXPECT_THAT(bestOfEach(50, 0), ElementsAre(100, 1));
    EXPECT_THAT(bestOfEach(0, 0), ElementsAre(1, 1));
}

TEST_F(LiveTeam, PlayingOutOfPositionOrOnTheWeakFootCosts) {
    using enum eKZPPosition;
    // Fit is the factor for the position and the two foot values are factors for the side of the
    // pitch: a defender in slot 10 keeps his full fit but has 0.95 if left-footed. The code GK
    // also comes back for slots such as 12 and 21, so it does not by itself mean a goalkeeper.
    const struct {
        eKZPPosition position;
        int slot;
        eFMT16Type code;
        float fit, leftFoot, rightFoot;
    } cases[] = {
        {GK, 23, eFMT16Type::GK, 1, 1, 1},      {DF, 1, eFMT16Type::DL, 1, 1, 0.95f},
        {DF, 10, eFMT16Type::DMR, 1, 0.95f, 1}, {DF, 12, eFMT16Type::GK, 0.8f, 1, 1},
        {DF, 21, eFMT16Type::GK, 0.5f, 1, 1},   {MF, 19, eFMT16Type::AMC, 1, 0.95f, 1},
        {MF, 26, eFMT16Type::GK, 0.8f, 1, 1},   {FW, 3, eFMT16Type::GK, 0.5f, 1, 1},
        {FW, 25, eFMT16Type::FR, 1, 0.9f, 1},   {FW, 26, eFMT16Type::GK, 1, 1, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.slot);
        EXPECT_EQ(TransPosition(test.position, test.slot).iPosition, test.code);
        // The floats are compared exactly, so the functions must return these very values and not
        // rounded products.
        EXPECT_EQ(TransPosition(test.position, test.slot).multiplier, test.fit);
        EXPECT_EQ(PreferredFoot(test.position, eKZPFootType::Left, test.slot), test.leftFoot);
        EXPECT_EQ(PreferredFoot(test.position, eKZPFootType::Right, test.slot), test.rightFoot);
    }
}

TEST_F(LiveTeam, EverySideOfTheTablesIsFitToPlay) {
    const KZPDataManager& data = KZPDataManager::inst();
    for (const sDataArcade& stage : data.m_mapArcade)
        EXPECT_TRUE(live.BeginLiveMode(eKZPMatchType::Arcade, ArcadeClub(stage.iID), nullptr)) << stage.iID;
    for (const sDataAMatch& team : data.m_mapAMatch) {
        // The same nation takes both sides, so one MakeTeam checks it at home and away.
        const KZPLiveTestTeam sides{{team.iNation, team.iNation}};
        sides.MakeHomeTeam();
        sides.MakeAwayTeam();
        EXPECT_TRUE(teams.MakeTeam()) << team.iNation;
    }
    // A national team's id is its nation times the factor, plus a level, here 6.
    const int levelSix = data.m_mapAMatch.Rows().front().iNation * kNationIdFactor + 6;
    EXPECT_THAT(CreateAMatchTeam(*ArcadeClub(levelSix)).back()->Ints<4>(Card::Attack),
                ElementsAre(2, 2, 1, 1));
}

} // namespace
} // namespace prxm2
