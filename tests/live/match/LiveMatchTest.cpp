/*
 * Runs whole friendlies in the loaded live scene and checks what the live manager, its players,
 * ball, sounds and squad changes make of them. The fixture signs in, loads the scene and waits for
 * the players to be made; StartFriendly then begins a match, runs its preparation and switches
 * live play on. Players are found by slot: 0 to 17 are home and 18 to 35 away, and in each side
 * the first eleven slots start. Work that spans frames is a routine, so tests start it and let
 * time run before they look. Manager and state are singletons and keep what a match leaves in
 * them.
 */
#include <set>

#include "club/squad/KZPSquadPresets.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "engine/draw3d/DebugLines.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/xml/Layouts.h"
#include "live/KZPLiveManager.h"
#include "live/marshalling/KZPLiveMarshalling.h"
#include "live/players/KZPLiveAnimator.h"
#include "live/players/KitDressing.h"
#include "live/players/PlayerLook.h"
#include "live/squad/KZPLiveSubstitutions.h"
#include "live/teams/KZPLiveTeam.h"
#include "tests/club/ClubTest.h"
#include "tests/support/ArcadeMatch.h"

namespace prxm2 {
namespace {

using eSource = KZPLiveAudio::eSource;

/// The live scene of the main scene, with a signed-in club.
class LiveMatch : public ClubTest {
protected:
    // Signing in comes before the scene is loaded. A fatal assertion cannot be used in a
    // constructor, so players that are not made within the time limit are reported by an
    // exception, which fails the test before its body runs.
    LiveMatch() {
        SignIn();
        Layouts::Load("live/scene.xml", Scenes::Active());
        if (!RunUntil([&] { return live.IsPreloaded(); }, 5))
            throw DataError("the live players were not made");
    }

    // The environment belongs to the whole process, so the seed would otherwise stay set for the
    // tests that run later.
    ~LiveMatch() override { unsetenv("KESTROVA_SEED"); }

    void StartFriendly() {
        // The seed is set before the match begins, so that anything reading it from there on finds
        // the same value in each friendly.
        setenv("KESTROVA_SEED", "3", 1);
        CPlayerList opponent;
        for (const auto& card : club.GetSquadPlayerList())
            opponent.rows.push_back(std::make_shared<CPlayer>(*card));
        ASSERT_TRUE(live.BeginLiveMode(eKZPMatchType::Friendly, ArcadeClub(kFirstArcadeStage), &opponent));
        // Preparing is a routine and needs frames to finish, so time runs before live play is
        // switched on. The opponent list is a local and lasts only until this helper returns.
        live.StartRoutine(live.PrepareLive());
        RunFor(1);
        live.SetEnableLive(true);
    }

    bool Playing(eSource source) const { return live.mAudio->m_audioSrc[Index(source)]->IsPlaying(); }

    // Both references are bound before the constructor's body runs, which already waits on live.
    KZPLiveManager& live = KZPLiveManager::inst();
    KZPLiveState& state = KZPLiveState::inst();
};

TEST_F(LiveMatch, AWholeMatchPlaysToTheFinalWhistleAndTheNextStartsAfresh) {
    // Two sides of eighteen, so the last valid index is 35 and 36 has to give null.
    EXPECT_EQ(live.m_mapPlayerAll.size(), 36u);
    EXPECT_EQ(live.m_listM3DModelPool.size(), 22u);
    EXPECT_NE(live.GetPreviewPlayer(0), nullptr);
    EXPECT_EQ(live.GetLivePlayer(36), nullptr);
    // Before any match the state reads as over, and the away side has a record.
    EXPECT_TRUE(KZPLiveState::IsValidCurPlayMode(ePlayState::GameOver, true));
    EXPECT_NE(KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo, nullptr);

    // The second round starts from a state that still says the match is over. Were it not cleared,
    // the new match would end at once, which is what the check half a second in looks for.
    for (int match = 0; match < 2; ++match) {
        StartFriendly();
        RunFor(0.5);
        EXPECT_NE(state.m_eCurPlayMode, ePlayState::GameOver) << "the stale state ended match " << match;
        EXPECT_TRUE(Playing(eSource::CrowdBG2_Long));
        // The speed is raised only after the checks on the opening, which need a match that has
        // barely begun.
        live.m_fGameSpeed = 60;
        ASSERT_TRUE(RunUntil([&] { return state.m_eCurPlayMode == ePlayState::GameOver; }, 60)) << match;
        for (int index = 0; index < 36; ++index)
            EXPECT_EQ(live.GetLivePlayer(index)->isPlayed, index % 18 <= 10) << index;
        const auto& holder = *live.GetLivePlayer(9);
        // The figure on the pitch trails the engine's position a little, so half a unit is
        // allowed.
        EXPECT_NEAR(glm::distance(holder.GetObject().transform.position, holder.m_pData.kPos), 0, 0.5f);
        live.EndLiveMode();
        EXPECT_FALSE(live.m_bIsEnable);
        EXPECT_FALSE(live.GetLivePlayer(3)->GetObject().IsActive());
        EXPECT_FALSE(Playing(eSource::CrowdBG2_Long));
    }
}

// In development each starter shows where he is heading, yellow on the ball and cyan off it, and the ball
// where the engine has it.
TEST_F(LiveMatch, InDevelopmentStartersShowWhereTheyHeadAndTheBallWhereTheEngineHasIt) {
    const auto lines = [] {
        const std::span<const LineVertex> given = DebugLines::Given();
        return std::vector<LineVertex>(given.begin(), given.end());
    };
    StartFriendly();
    RunFor(0.5);
    EXPECT_TRUE(lines().empty()) << "none outside development mode";

    KZPDataManager::inst().Build_IsDevelopMode = true;
    RunFor(0.1);
    // Waits for a starter to have the ball, so that the yellow line occurs at all. The first home
    // slot is left out, since the condition asks for an index above 0.
    ASSERT_TRUE(
        RunUntil([&] { return state.m_State.iBallPlayer > 0 && state.m_State.iBallPlayer % 18 <= 10; }));
    // Taken right after the wait, with no frame between, so that the lines and the state belong
    // together.
    const std::vector<LineVertex> given = lines();
    const Pixel yellow(255, 255, 0, 255);
    const Pixel cyan(0, 255, 255, 255);
    for (int index = 0; index < 36; ++index) {
        const KZPLivePlayer& player = *live.GetLivePlayer(index);
        // The fourth column of the world matrix is the object's position.
        const Vec3 from(ToWorld(player.GetObject())[3]);
        // A starter's line begins where he stands, so the vertex found there is the near end and
        // the one after it the far end. The assertion below has to come before that next vertex is
        // read.
        const auto line = std::ranges::find_if(
            given, [&](const LineVertex& end) { return glm::distance(end.position, from) < 1e-4f; });
        SCOPED_TRACE(index);
        if (index % 18 > 10) {
            EXPECT_EQ(line, given.end()) << "the bench shows none";
            continue;
        }
        ASSERT_NE(line, given.end());
        EXPECT_LT(glm::distance(std::next(line)->position, player.m_pData.kTargetPos), 1e-4f);
        EXPECT_EQ(line->color, index == state.m_State.iBallPlayer ? yellow : cyan);
    }
    // The ball's marker stands where the engine has the ball, crossed in magenta.
    const KZPLiveBall& ball = *live.mBall;
    EXPECT_LT(glm::distance(Vec3(ToWorld(*ball.m_kModel_Debug)[3]), ball.m_pData.kPos), 1e-4f);
    // Six vertices make three lines, which cross at the marker.
    EXPECT_EQ(std::ranges::count(given, Pixel(255, 0, 255, 255), &LineVertex::color), 6);
}

TEST_F(LiveMatch, ASubstitutionInPlayKeepsEachPlayersGoalsByWhoHeIs) {
    StartFriendly();
    RunFor(0.5);
    KZPLivePlayer& striker = *live.GetLivePlayer(9);
    // The IDs are kept as plain numbers, because after the change the slots 9 and 12 belong to the
    // other man.
    const int strikerID = striker.m_iPlayerID;
    const int benchID = live.GetLivePlayer(12)->m_iPlayerID;
    striker.m_iGoals = 2;
    striker.m_iAssists = 1;
    live.m_fGameSpeed = 2;

    std::vector<std::pair<std::string, int>> sent;
    // The hook is set once the match is running, so that the records sent at its start are not
    // collected. It refers to the local list and is taken out again before that list goes.
    KZPLiveMarshalling::SentRecords() = [&](std::string_view entry, int team) {
        sent.emplace_back(entry, team);
    };
    live.StartRoutine(KZPLiveSubstitutions::inst().ApplySquad({{strikerID, benchID}}));
    RunFor(1);
    KZPLiveMarshalling::SentRecords() = nullptr;
    // Only the two sides' tactics reach the engine, home first: no player is sent again or swapped.
    EXPECT_THAT(sent, testing::ElementsAre(testing::Pair("Interface_ArticlesDataChange", 0),
                                           testing::Pair("Interface_ArticlesDataChange", 1)));
    EXPECT_EQ(live.m_fGameSpeed, 2) << "a squad change does not restart the match";
    // The two have traded slots: the substitute is now in 9 with no goals, and the striker in 12
    // with his two goals, his assist and his mark of having played.
    EXPECT_EQ(live.GetLivePlayer(9)->m_iPlayerID, benchID);
    const KZPLivePlayer& off = *live.GetLivePlayer(12);
    EXPECT_EQ(off.m_iPlayerID, strikerID);
    EXPECT_EQ(off.m_iGoals, 2);
    EXPECT_EQ(off.m_iAssists, 1);
    EXPECT_TRUE(off.isPlayed);
    EXPECT_EQ(live.GetLivePlayer(9)->m_iGoals, 0);
    EXPECT_THAT(KZPLiveSubstitutions::inst().m_mapChangedID,
                testing::ElementsAre(testing::Pair(strikerID, benchID)));

    // The next match starts from nothing.
    live.EndLiveMode();
    StartFriendly();
    EXPECT_EQ(live.GetLivePlayer(9)->m_iGoals, 0);
    EXPECT_TRUE(KZPLiveSubstitutions::inst().m_mapChangedID.empty());
}

// The edited preset comes from the club's cards, which a reply may spoil during the match, and a reply lost
// since kick-off may leave it without a footballer of the side.
TEST_F(LiveMatch, ASquadChangeThatLeavesTheSideUnfitIsRefusedWhole) {
    StartFriendly();
    RunFor(0.5);
    const int strikerID = live.GetLivePlayer(9)->m_iPlayerID;
    const int benchID = live.GetLivePlayer(12)->m_iPlayerID;
    sLiveTeam& home = KZPLiveTeam::inst().GetTeamInfo(eTeam::Home);
    // This copies the list but not the cards it points to, so it can show a change of order or of
    // cards but not a change within a card. For that the keeper is copied by value as well.
    const Players order = home.listPlayer;
    const CPlayer keeper = *order.front();
    const int attack = home.kData.kTactics.iAttackStyle;
    // The result lies in 1 to 4 and is never the style there was: 1 becomes 2 and 4 becomes 1. If
    // the refused change let the tactics through, the checks on the attack style below would fail.
    KZPSquadPresets::inst().SetSquadTactics(0, attack % 4 + 1);
    // Two ways to spoil the keeper's place: a slot that does not exist, and a move to the
    // reserves, which is a real slot but leaves the side without him. Both are refused with the
    // same toast, and only the first is logged as an error.
    for (const auto& [keepersSlot, error] : {std::pair{9999, "there is no formation slot 9999"},
                                             {static_cast<int>(eKZPFormation::Reserve), ""}}) {
        SCOPED_TRACE(keepersSlot);
        // Both rounds use the same list, and exactly one toast is expected in each.
        toasts.clear();
        KZPSquadPresets::inst().SetSquadFormation(keeper.Int(eKZPMSGPlayer::ID), keepersSlot);
        live.StartRoutine(KZPLiveSubstitutions::inst().ApplySquad({{strikerID, benchID}}));
        RunFor(1);
        // Nothing may be applied by halves: order, cards, tactics, the record of changes and the
        // man in slot 9 are all as they were.
        EXPECT_EQ(home.listPlayer, order);
        EXPECT_EQ(order.front()->param, keeper.param);
        EXPECT_EQ(home.cClubInfo->Int(eKZPMSGClubInfo::Attack), attack);
        EXPECT_EQ(home.kData.kTactics.iAttackStyle, attack);
        EXPECT_TRUE(KZPLiveSubstitutions::inst().m_mapChangedID.empty());
        EXPECT_EQ(live.GetLivePlayer(9)->m_iPlayerID, strikerID);
        EXPECT_THAT(toasts, testing::ElementsAre(KZPDataManager::GetClientMessage("unfitSquadChange")));
        const std::vector<std::string> errors = TakeErrors();
        if (*error)
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(error)));
        else
            EXPECT_THAT(errors, testing::IsEmpty());
    }
}

// The result reports a scorer who went off with his goals, and the substitute once he has played.
TEST_F(LiveMatch, TheSidesFiguresCountASubstitutedScorerAndHisSubstitute) {
    StartFriendly();
    RunFor(0.5);
    KZPLivePlayer& striker = *live.GetLivePlayer(9);
    const int strikerID = striker.m_iPlayerID;
    const int benchID = live.GetLivePlayer(12)->m_iPlayerID;
    striker.m_iGoals = 2;
    live.StartRoutine(KZPLiveSubstitutions::inst().ApplySquad({{strikerID, benchID}}));
    RunFor(1);
    const auto played = live.PlayedFigures(0);
    // Eleven starters and the one who came on. The striker still counts although he now sits in a
    // bench slot.
    EXPECT_EQ(played.size(), 12u);
    const auto figuresOf = [&](int id) {
        const auto found = std::ranges::find(played, id, &std::pair<int, sMatchFigures>::first);
        // -1 stands for a player who is not in the list, so the 0 expected of the substitute also
        // proves that he is in it.
        return found == played.end() ? -1 : found->second.m_iGoals;
    };
    EXPECT_EQ(figuresOf(strikerID), 2);
    EXPECT_EQ(figuresOf(benchID), 0);
}

TEST_F(LiveMatch, FiguresCreditedDuringASquadChangeStayWithTheirScorer) {
    StartFriendly();
    RunFor(0.5);
    // A side built from the tables numbers its cards from 0.
    KZPLivePlayer& numberless = *live.GetLivePlayer(18);
    // Set on the live player and on his card alike, so that the two still match by ID. An ID of 0
    // has to count as a real one: read as nobody, it would cost him his goal in the change.
    numberless.m_iPlayerID = 0;
    KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).listPlayer[0]->Set(eKZPMSGPlayer::ID, 0);
    numberless.m_iGoals = 1;

    // The newcomer is dressed in full, over several frames.
    const int outID = live.GetLivePlayer(9)->m_iPlayerID;
    const int inID = live.GetLivePlayer(12)->m_iPlayerID;
    RoutineHandle change = live.StartRoutine(KZPLiveSubstitutions::inst().ApplySquad({{outID, inID}}));
    // One frame gets the change under way without finishing it, and the assertion makes sure of
    // that; otherwise the assist below would come after the change and prove nothing.
    Frames(1);
    ASSERT_TRUE(change.IsRunning());
    // The last away starter scores while the home side is still being dressed.
    live.GetLivePlayer(28)->m_iAssists = 1;
    ASSERT_TRUE(RunUntil([&] { return !change.IsRunning(); }, 5));
    EXPECT_EQ(live.GetLivePlayer(28)->m_iAssists, 1);
    EXPECT_EQ(live.GetLivePlayer(18)->m_iGoals, 1);
}

TEST_F(LiveMatch, ASquadChangeEndsOnceEvenWhenTheEditorClosesAndKeepsTheTopView) {
    StartFriendly();
    RunFor(0.5);
    // The top view is chosen before the change, so the newcomer has to be dressed into it: his
    // flat marker shown and his 3D model hidden.
    live.ChangeCamMode(eLiveCamMode::Top);
    const int outID = live.GetLivePlayer(9)->m_iPlayerID;
    const int inID = live.GetLivePlayer(12)->m_iPlayerID;
    int tactics = 0;
    KZPLiveMarshalling::SentRecords() = [&](std::string_view, int) { ++tactics; };
    // The editor saves, and its exit saves again at once; then it closes, stopping what it waits on.
    Object& editor = Scenes::Active().AddChild("Editor");
    auto& popup = editor.GetOrAdd<Component>();
    // The routines run on the popup and not on the live manager, so hiding the editor stops them
    // while the change is still being made. The change has to reach its end all the same.
    popup.StartRoutine(KZPLiveSubstitutions::inst().ApplySquad({{outID, inID}}));
    // The second save names no substitution, yet it must neither undo the first nor be dropped: it
    // still sends its tactics, which makes 2 sides times 2 saves.
    popup.StartRoutine(KZPLiveSubstitutions::inst().ApplySquad({}));
    Frames(1);
    editor.Hide();
    RunFor(3);
    KZPLiveMarshalling::SentRecords() = nullptr;
    EXPECT_EQ(tactics, 4) << "each save sends both sides' tactics, one after the other";
    EXPECT_EQ(live.GetLivePlayer(9)->m_iPlayerID, inID);
    EXPECT_EQ(live.GetLivePlayer(12)->m_iPlayerID, outID);
    const KZPLivePlayer& on = *live.GetLivePlayer(9);
    EXPECT_TRUE(on.m_kModel2D->IsShown());
    EXPECT_FALSE(on.mModel->GetObject().IsShown());
    EXPECT_TRUE(live.GetBall()->m_kModel->FindChild("Model_2D")->IsShown());
    live.ChangeCamMode(eLiveCamMode::NewStatic);
}

TEST_F(LiveMatch, AKeeperLetsTheBallGoOnlyWhenHisCatchEnds) {
    StartFriendly();
    RunFor(0.5);
    KZPLiveAnimator& keeper = *live.GetLivePlayer(0)->mLiveAnimator;
    KZPLiveAnimator& shooter = *live.GetLivePlayer(27)->mLiveAnimator;
    KZPLiveBall& ball = *live.GetBall();
    // Switching live play off and then setting the flag alone leaves the match marked as enabled
    // without the rest of what SetEnableLive does.
    live.SetEnableLive(false); // the records below are the engine's, for these steps
    live.m_bIsEnable = true;

    sPlayerData catching;
    catching.eAnimState = eAnimStateType::GK_CATCH;
    state.m_eCurPlayMode = ePlayState::GK_Catch;
    // One unit beside the keeper, so the ball is near him when the catch begins.
    ball.m_pData.kPos = keeper.GetObject().transform.position + Vec3(1, 0, 0);
    keeper.UpdateController(catching);
    ASSERT_EQ(ball.m_ballHasPlayer.Get(), live.GetLivePlayer(0));
    // The shooter's kick ends after the catch: the ball stays with the keeper.
    shooter.OnEventKickEnd(0);
    EXPECT_EQ(ball.m_ballHasPlayer.Get(), live.GetLivePlayer(0));

    // The final whistle ends the catch too.
    state.m_eCurPlayMode = ePlayState::GameOver;
    // The record no longer says catch and the play state has moved on, so this step has to let go
    // of the ball and clear the animator's flag.
    keeper.UpdateController(sPlayerData{});
    EXPECT_EQ(ball.m_ballHasPlayer.Get(), nullptr);
    EXPECT_FALSE(keeper.mAnimator->GetBool("IsCatchBall"));
    live.m_bIsEnable = false;
}

TEST_F(LiveMatch, EveryIdleVariantTakesItsTurn) {
    StartFriendly();
    KZPLiveAnimator& idler = *live.GetLivePlayer(5)->mLiveAnimator;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // Setting the time of the next break to 0 makes one due at each call, so that 200 calls
        // are 200 draws without waiting.
        idler.mNextBreak = 0;
        idler.UpdateIdle();
        seen.insert(idler.mCurIndex);
    }
    // A set is sorted and holds each value once, so this asks for the five variants and no other
    // number. With even draws, the chance that one is missed in 200 is far below one in a billion.
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(LiveMatch, TheTopViewMarkersWearTheSideAndPositionColoursAndTheBallIsMatchSized) {
    StartFriendly();
    const KZPColorManager& colors = KZPColorManager::inst();
    // One from each side: 3 is a home slot and 20 an away one.
    for (const int index : {3, 20}) {
        const KZPLivePlayer& player = *live.GetLivePlayer(index);
        // The marker is nested: the first child wears the side's colour, and its own child
        // Position wears that of the position.
        const Object& side = player.m_kModel2D->Child(0);
        EXPECT_EQ(side.Get<MeshRenderer>()->material.baseColor, colors.m2DTeamColors[player.m_iTeam])
            << index;
        EXPECT_EQ(side.FindChild("Position")->Get<MeshRenderer>()->material.baseColor,
                  colors.m_PositionColor[Index(player.m_ePosition)])
            << index;
        EXPECT_TRUE(player.m_kShadow->Get<MeshRenderer>()->material.transparent);
    }
    const Object& ball = *live.GetBall()->m_kModel;
    // Twice the radius is the diameter, about 22 centimetres with a unit of one metre.
    EXPECT_NEAR(ball.FindChild("Model_3D")->Get<MeshRenderer>()->mesh->Radius() * 2, 0.22f, 0.005f);
    EXPECT_NE(ball.FindChild("Model_2D")->Get<MeshRenderer>(), nullptr);
}

TEST_F(LiveMatch, WhistlesAndTheCrowdFollowThePlayStates) {
    // The flag is set without a match, so the states come only from the calls below.
    live.m_bIsEnable = true;
    struct Case {
        ePlayState from, to;
        int home, away, scorer;
        std::vector<eSource> heard;
    };
    // Scorers 17 and 18 are the last home and the first away index, where the cheer turns into a
    // jeer. The last row stays in the same state, and no change means no sound.
    const Case cases[] = {
        {ePlayState::Goal,
         ePlayState::BeforeKickOff,
         1,
         0,
         0,
         {eSource::WhistleLong, eSource::CrowdBG1_Shot}},
        {ePlayState::PlayIng, ePlayState::HalfTime, 0, 0, 0, {eSource::WhistleLong}},
        {ePlayState::PlayIng, ePlayState::HalfTimeScene, 0, 0, 0, {eSource::WhistleTwo}},
        {ePlayState::PlayIng, ePlayState::Whistle, 0, 0, 0, {eSource::WhistleShot}},
        {ePlayState::PlayIng, ePlayState::GameOver, 0, 0, 0, {eSource::WhistleTwo}},
        {ePlayState::PlayIng, ePlayState::Goal, 0, 0, 17, {eSource::CrowdGoal}},
        {ePlayState::PlayIng, ePlayState::Goal, 0, 0, 18, {eSource::CrowdJeer}},
        {ePlayState::Whistle, ePlayState::Whistle, 0, 0, 0, {}},
    };
    for (const Case& test : cases) {
        for (const auto& source : live.mAudio->m_audioSrc)
            source->Stop();
        sGameState game;
        game.ePlayMode = test.from;
        // Taking the first state may start sounds of its own, so they are stopped again before the
        // second. What still plays afterwards comes from the change between the two.
        state.TakeState(game);
        for (const auto& source : live.mAudio->m_audioSrc)
            source->Stop();
        game.ePlayMode = test.to;
        game.iScore[sGameState::kHome] = test.home;
        game.iScore[sGameState::kAway] = test.away;
        game.mainPlayerIndex = test.scorer;
        state.TakeState(game);
        std::vector<eSource> heard;
        // Sources are gathered in the order of their numbers, so the lists above have to name them
        // in that order too. The long crowd loop is left out, as it is no answer to a single
        // change.
        for (size_t source = 0; source < Index(eSource::Num); ++source)
            if (source != Index(eSource::CrowdBG2_Long) && Playing(static_cast<eSource>(source)))
                heard.push_back(static_cast<eSource>(source));
        EXPECT_EQ(heard, test.heard) << Index(test.to);
    }
    live.m_bIsEnable = false;
}

TEST_F(LiveMatch, TheAwaySideChangesAClashingKit) {
    struct Case {
        std::string home, away, worn;
    };
    // A code is three groups of three digits, and the first two are compared with the home side's.
    // If only the first is the same, the second replaces it: 101104105 becomes 104104105. If only
    // the second is, the first replaces it. If both are, they trade places: 101102105 becomes
    // 102101105. The third group stays as it is.
    const Case cases[] = {
        {"101102103", "101104105", "104104105"},
        {"101102103", "106102105", "106106105"},
        {"101102103", "101102105", "102101105"},
        {"101102103", "104105106", "104105106"},
    };
    sLiveTeam& home = KZPLiveTeam::inst().GetTeamInfo(eTeam::Home);
    sLiveTeam& away = KZPLiveTeam::inst().GetTeamInfo(eTeam::Away);
    for (const Case& test : cases) {
        StartFriendly();
        live.SetEnableLive(false);
        home.cClubInfo->Set(eKZPMSGClubInfo::Uniform, test.home);
        away.cClubInfo->Set(eKZPMSGClubInfo::Uniform, test.away);
        // The match is prepared a second time, because the codes were set after StartFriendly had
        // done so already. It is this run that settles the kit and dresses the players in it.
        live.StartRoutine(live.PrepareLive());
        RunFor(1);
        EXPECT_EQ(away.cClubInfo->Text(eKZPMSGClubInfo::Uniform), test.worn) << test.away;
        EXPECT_EQ(live.GetLivePlayer(20)->m_iUniformID, test.worn);
    }
}

TEST(LiveAnimator, KickTypesFollowTheKickCodeOrAKeepersRestart) {
    struct Case {
        int code;
        bool keeper;
        ePlayState mode;
        int type;
    };
    // Outside a restart the code alone decides, and one that is not known, such as 12345, gives
    // type 1. For a keeper the play state comes first: code 60000 gives 1, 4 or 1000 in his three
    // restarts, and the usual 5 in open play.
    const Case cases[] = {
        {60200, false, ePlayState::PlayIng, 1},      {80020, false, ePlayState::PlayIng, 200},
        {80000, false, ePlayState::FreeKick, 202},   {70010, false, ePlayState::BeforeKickOff, 5},
        {60300, false, ePlayState::PlayIng, 7},      {50410, false, ePlayState::PlayIng, 8},
        {12345, false, ePlayState::PlayIng, 1},      {60000, true, ePlayState::LongGoalKick, 1},
        {60000, true, ePlayState::ShortGoalKick, 4}, {60000, true, ePlayState::GK_Catch, 1000},
        {60000, true, ePlayState::PlayIng, 5},       {60000, false, ePlayState::GoalKick, 5},
    };
    for (const Case& test : cases)
        EXPECT_EQ(KZPLiveAnimator::KickType(test.code, test.keeper, test.mode), test.type) << test.code;
}

TEST_F(LiveMatch, TheShirtNumberIsTheUsersOrTheTablesAndAKeeperWearsHisKit) {
    // The user's number comes third and the tables' fourth. A user's number of 0 means none, so 9
    // is worn here, while the keeper below wears 23 and not 1.
    const sKitDressing outfield = ChooseKit("101102103", eKZPPosition::FW, 0, 9);
    EXPECT_EQ(outfield.iUniformID, 1);
    EXPECT_EQ(outfield.iNumber, 9);
    EXPECT_FALSE(outfield.bGoalkeeper);
    const sKitDressing keeper = ChooseKit("10110210", eKZPPosition::GK, 23, 1);
    EXPECT_EQ(keeper.iUniformID, 92) << "a code of the wrong length reads as the default";
    EXPECT_EQ(keeper.iNumber, 23);
    EXPECT_TRUE(keeper.bGoalkeeper);

    // A footballer with no look of his own gets the plain one, not an empty row.
    const sDataPlayerCustomize look = LookOf(-5);
    EXPECT_EQ(look.szBodyType, "0");
    EXPECT_EQ(look.szBodyOpt, "#FFFFFFFF");
}

} // namespace
} // namespace prxm2
