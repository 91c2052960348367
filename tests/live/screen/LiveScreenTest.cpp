/*
 * Drives the live screen and its HUD through a match without an engine. The fixture loads a small
 * live scene with 36 players, and tests change one shared record; in each frame the live state
 * takes that record before the screen reads it. So a test sets the record, runs frames through
 * Play or Goal, and then looks at the overlays, banners, scorer list, minimap or game speed.
 * Further tests check the minimap, the name tags and the scoreboard's colours directly, some of
 * them without the fixture.
 */
#include <gmock/gmock.h>

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/xml/Layouts.h"
#include "live/KZPLiveManager.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/hud/KZPHUDDisplay.h"
#include "live/hud/KZPLiveMinimap.h"
#include "live/hud/KZPLiveScoreboard.h"
#include "live/match/KZPLiveState.h"
#include "live/screen/KZPPanelLive.h"
#include "live/teams/KZPLiveTeam.h"
#include "tests/support/UiTest.h"

namespace prxm2 {
namespace {

using eLiveEffect = KZPPanelLive::eLiveEffect;
using testing::ElementsAre;
using testing::Field;

constexpr int kFirstID = 500; ///< player index i has the card of id kFirstID + i

/// Stands in for the engine: hands the live state the test's record each frame, before the screens step.
struct RecordedMatch : Component {
    sGameState record;

    // Stops handing over once the match is disabled, so a finished match gets no more states from
    // the record.
    void OnFrame() override {
        if (KZPLiveManager::inst().m_bIsEnable)
            KZPLiveState::inst().TakeState(record);
    }
};

// Makes the component known by name, so that the fixture's layout can create it.
ENGINE_COMPONENT(RecordedMatch, Component) {}

/// The live screen over the match's HUD, with 36 live players and a match that the test plays by setting the
/// engine's state frame by frame.
class LiveScreenTest : public UiTest {
protected:
    LiveScreenTest() {
        // The manager with the parts that the screen reaches, and the players' model so that it can make
        // them. It steps before the screens, as in the game, so the screen sees the state of its own frame.
        Object& scene = Load(R"(<Panel name="LiveScene" component="KZPLiveManager KZPLiveState RecordedMatch"
                                         mScoreboard="Scoreboard">
                                  <Include file="live/model/model.xml"/>
                                  <Include file="live/hud/hud.xml"/>
                                </Panel>)");
        scene.SetSiblingIndex(0);
        // With its own stepping off, the live state moves only when RecordedMatch hands it a
        // record.
        scene.Get<KZPLiveState>()->SetEnabled(false);
        match = scene.Get<RecordedMatch>();
        Register(eKZPPanel::Live, Layouts::Load("live/screen/live_screen.xml", Screens().GetObject()));
        Object& players = Load(R"(<Panel name="Players"/>)");
        for (int index = 0; index < KZPLiveMinimap::kPlayers; ++index) {
            auto& player = players.AddChild().Add<KZPLivePlayer>();
            player.m_iIndex = index;
            // The comparison gives the team number: indexes 0 to 17 are team 0, at home, and 18 to
            // 35 are team 1, away.
            player.m_iTeam = index >= KZPLiveMinimap::kPerSide;
            player.m_iPlayerID = kFirstID + index;
            player.m_szName = "Player " + std::to_string(index);
            Live().m_mapPlayerAll[index] = player;
        }
        Live().m_bIsEnable = true;
        // Zero frames: this only fills the record, so that the first frame of the screen opened
        // next already finds play going on.
        Play(ePlayState::PlayIng, 0);
        GoTo(eKZPPanel::Live);
    }

    Ref<RecordedMatch> match;

    static KZPLiveManager& Live() { return KZPLiveManager::inst(); }
    static KZPLiveState& State() { return KZPLiveState::inst(); }
    KZPPanelLive& Screen() { return *Screens().GetPanel<KZPPanelLive>(eKZPPanel::Live); }
    KZPLiveMinimap& Minimap() { return *KZPLiveMinimap::OfLiveScene(); }

    /// Holds the engine's play state for that many frames; the live state takes it each frame.
    void Play(ePlayState state, int frames = 1) {
        Record().ePlayMode = state;
        Frames(frames);
    }

    sGameState& Record() { return match->record; }

    // One frame in the goal state and one back in play. The return matters, because goals are
    // credited on entering the state; without it a second call would look like the same goal still
    // lasting.
    void Goal(int scorer, int assist, int minute = 10) {
        Record().mainPlayerIndex = scorer;
        Record().assistPlayerIndex = assist;
        Record().iMin = minute;
        Play(ePlayState::Goal);
        Play(ePlayState::PlayIng);
    }

    /// The overlay shown, or -1.
    int ShownEffect() {
        // The index found is a value of eLiveEffect. If several overlays were up, the lowest would
        // be returned.
        for (int index = 0; index < static_cast<int>(Screen().m_Effects.size()); ++index) {
            if (Screen().m_Effects[index]->IsShown())
                return index;
        }
        return -1;
    }

    // Each pair holds whether the entry is for a goal, not an assist, and the card's id, in the
    // order in which they were credited.
    std::vector<std::pair<bool, int>> Entries() {
        std::vector<std::pair<bool, int>> entries;
        for (const KZPScorerSave& entry : Screen().m_listScorer)
            entries.emplace_back(entry.m_isGoaler, entry.m_player.m_iPlayerID);
        return entries;
    }
};

TEST_F(LiveScreenTest, AGoalCreditsTheScorerAndOnlyAHomeTeammateAssists) {
    struct Case {
        int scorer;
        int assist;
        std::vector<std::pair<bool, int>> entries;
        bool assistBanner;
    };
    // Index 9 and 7 are at home, 20 and 25 away. Valid indexes end at 35, so 36 and 40 are nobody,
    // like the negative ones. An unknown scorer voids the whole goal, even with a valid assister,
    // while an unknown assister only loses the assist.
    const Case cases[] = {
        {9, 7, {{true, kFirstID + 9}, {false, kFirstID + 7}}, true},
        {20, 25, {{true, kFirstID + 20}}, false}, // away goals never credit an assist
        {9, 9, {{true, kFirstID + 9}}, false},    // he cannot set himself up
        {9, 25, {{true, kFirstID + 9}}, false},   // nor can an opponent
        {9, -1, {{true, kFirstID + 9}}, false},
        {9, 40, {{true, kFirstID + 9}}, false}, // no such player
        {-3, 7, {}, false},
        {36, 7, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.scorer << " from " << test.assist);
        Screen().Hide(); // showing it again starts a new list
        Screen().Show();
        Goal(test.scorer, test.assist);
        EXPECT_EQ(Entries(), test.entries);
        EXPECT_EQ(Screen().m_ctrlGaolPlayer->IsShown(), !test.entries.empty());
        EXPECT_EQ(Screen().m_ctrlAssistPlayer->IsShown(), test.assistBanner);
    }
}

TEST_F(LiveScreenTest, EachEntryIntoTheGoalStateCreditsOneGoalHoweverLongItLasts) {
    Record().mainPlayerIndex = 9;
    Record().assistPlayerIndex = -1;
    // At 60 frames a second this is six seconds in the goal state, one more than a banner lasts. A
    // screen that credited the goal by its banner and not by the change of state would count it
    // again.
    Play(ePlayState::Goal, 60 * 6); // longer than the banner, as while the squad editor slows the match
    EXPECT_EQ(Screen().m_listScorer.size(), 1u);
    EXPECT_FALSE(Screen().m_ctrlGaolPlayer->IsShown());
    Play(ePlayState::PlayIng);

    // A second goal while the first one's banner is still up counts as well.
    Goal(9, -1);
    Goal(9, -1);
    // Each entry freezes the player's tally at that goal. Entries that read the live count would
    // all say 3.
    EXPECT_THAT(Screen().m_listScorer,
                ElementsAre(Field(&KZPScorerSave::m_count, 1), Field(&KZPScorerSave::m_count, 2),
                            Field(&KZPScorerSave::m_count, 3)));
    EXPECT_EQ(Live().GetLivePlayer(9)->m_iGoals, 3);
}

TEST_F(LiveScreenTest, AQuickSecondGoalWithoutAnAssistTakesTheFirstAssistersBannerDown) {
    Goal(9, 7);
    ASSERT_TRUE(Screen().m_ctrlAssistPlayer->IsShown());
    // This goal comes two frames after the first, while both banners are up. The scorer's banner
    // is reused, so the assister's has to be taken down or it would credit him with this goal too.
    Goal(10, -1);
    EXPECT_TRUE(Screen().m_ctrlGaolPlayer->IsShown());
    EXPECT_FALSE(Screen().m_ctrlAssistPlayer->IsShown());
}

TEST_F(LiveScreenTest, AnEntryKeepsWhoScoredWhenASquadChangeGivesHisLivePlayerToAnother) {
    Goal(9, 7);
    // The substitute takes the live player over, with that player's counts wiped.
    KZPLivePlayer& player = *Live().GetLivePlayer(9);
    // The live player object stays in place and only its contents change, so an entry that merely
    // pointed at it would now show the substitute as the scorer of the first goal.
    player.m_iPlayerID = 900;
    player.m_szName = "Substitute";
    player.m_iGoals = 0;
    Goal(9, -1, 70);

    ASSERT_EQ(Screen().m_listScorer.size(), 3u);
    const KZPScorerSave& first = Screen().m_listScorer[0];
    EXPECT_EQ(first.m_player.m_iPlayerID, kFirstID + 9);
    EXPECT_EQ(first.m_player.m_szName, "Player 9");
    // Entry 0 is the first goal and entry 1 its assist, which puts the substitute's goal at 2. His
    // count is 1 because the tally was wiped when he came on.
    const KZPScorerSave& last = Screen().m_listScorer[2];
    EXPECT_EQ(last.m_player.m_iPlayerID, 900);
    EXPECT_EQ(last.m_count, 1);
    EXPECT_EQ(last.m_min, 70);
}

TEST_F(LiveScreenTest, InALeagueMatchAHomeBannerCountsTheSeasonWithThisMatch) {
    const auto card = std::make_shared<CPlayer>();
    card->Set(eKZPMSGPlayer::ID, kFirstID + 9);
    // The card brings 4 goals from the season. The player scores twice below, and the first counts
    // although the match was still a friendly then, because the match tally is added whole: 4 + 2
    // = 6.
    card->Set(eKZPMSGPlayer::NimbraLeagueSeasonGoal, 4);
    KZPClubManager::inst().m_cMyPlayerList->rows.push_back(card);
    const Label& season = *Screen().m_ctrlGaolPlayer->m_lblDesc1;

    Goal(9, -1);
    EXPECT_FALSE(season.IsShown()); // a friendly has no season
    KZPLiveTeam::inst().m_eMatchType = eKZPMatchType::NimbraLeague;
    Goal(9, -1);
    EXPECT_TRUE(season.IsShown());
    EXPECT_EQ(season.Text(), "6 goals this season");
    // The same banner now serves an away scorer, so the season line left from the home goal must
    // be hidden again.
    Goal(20, -1);
    EXPECT_FALSE(season.IsShown());
}

TEST_F(LiveScreenTest, EachStateShowsItsOverlayForFiveSeconds) {
    struct Case {
        ePlayState state;
        eNotiFoulKind foul;
        int effect;
    };
    // The foul kind decides only for the whistle and the red card: a tackle or a collision shows
    // the foul overlay, but a whistle for offside does not, as the offside state has its own. A
    // red card after a second yellow shows none even for a tackle. An effect of -1 means no
    // overlay.
    const Case cases[] = {
        {ePlayState::BeforeKickOff, {}, static_cast<int>(eLiveEffect::FirstHalf)},
        {ePlayState::HalfTime, {}, static_cast<int>(eLiveEffect::SecondHalf)},
        {ePlayState::HalfTimeScene, {}, static_cast<int>(eLiveEffect::HalfTime)},
        {ePlayState::PenaltyKick, {}, static_cast<int>(eLiveEffect::PenaltyKick)},
        {ePlayState::Offside, {}, static_cast<int>(eLiveEffect::OffSide)},
        {ePlayState::Whistle, eNotiFoulKind::TACKLE, static_cast<int>(eLiveEffect::Foul)},
        {ePlayState::Card_Red, eNotiFoulKind::COLLISION, static_cast<int>(eLiveEffect::Foul)},
        {ePlayState::Whistle, eNotiFoulKind::OFFSIDE, -1},
        {ePlayState::Injury, eNotiFoulKind::NONE, -1},
        {ePlayState::Card_Red_By_Yellow, eNotiFoulKind::TACKLE, -1},
        {ePlayState::ThrowIn, {}, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.state));
        Record().eFoulType = test.foul;
        Play(test.state);
        EXPECT_EQ(ShownEffect(), test.effect);
        // Five seconds at 60 frames a second, with two frames to spare for the overlay to go.
        Play(ePlayState::PlayIng, 60 * 5 + 2);
        EXPECT_EQ(ShownEffect(), -1);
    }

    // Another state's overlay takes over at once; the same state still holding starts it again after 5 s.
    Play(ePlayState::BeforeKickOff, 60);
    Play(ePlayState::Offside);
    EXPECT_EQ(ShownEffect(), static_cast<int>(eLiveEffect::OffSide));
    // The state holds for longer than the overlay lasts, so one that is still up at the end must
    // have been started again.
    Play(ePlayState::Offside, 60 * 5 + 2);
    EXPECT_EQ(ShownEffect(), static_cast<int>(eLiveEffect::OffSide));
}

TEST_F(LiveScreenTest, TheMinimapGivesWayToTheTopViewAndToTheScorerBanner) {
    EXPECT_TRUE(Minimap().IsShown());
    Tap("btnCamTop");
    EXPECT_FALSE(Minimap().IsShown());
    EXPECT_TRUE(IsShown("btnView3D"));
    Goal(9, -1);
    // Four seconds with the banner while the top view is on. The banner hides the map too, but
    // must not bring it back, as the view has its own reason to keep it hidden.
    Play(ePlayState::PlayIng, 60 * 4);
    EXPECT_FALSE(Minimap().IsShown());

    Tap("btnCamStatic");
    EXPECT_TRUE(Minimap().IsShown());
    EXPECT_FALSE(IsShown("btnView3D"));
    Goal(9, -1);
    EXPECT_FALSE(Minimap().IsShown());
    Play(ePlayState::PlayIng, 60 * 3);
    EXPECT_FALSE(Minimap().IsShown()); // the banner is still up
    // The banner's end is awaited by looking, not by a count of frames. The extra frame after the
    // loop lets the screen see that it is gone and show the map.
    while (Screen().m_ctrlGaolPlayer->IsShown())
        Play(ePlayState::PlayIng);
    Play(ePlayState::PlayIng);
    EXPECT_TRUE(Minimap().IsShown());
}

TEST_F(LiveScreenTest, QuickViewNeedsTimeLeftAndIsStoredOnlyWhenAllowed) {
    KZPClubManager& club = KZPClubManager::inst();
    club.m_cMyClubInfo->Set(eKZPMSGClubInfo::QuickViewCool, 0);
    // The time left runs down from the last club update, so this is set along with the cooldown;
    // an old stamp would use some of it up.
    club.m_fLastUpdateTimeClub = Time::Now();
    Tap("btnQuickView");
    EXPECT_FALSE(KZPDataManager::inst().m_curUseQuickview);
    // The refusal must leave nothing behind: no stored choice, normal speed and an unticked
    // button, with only the notice to explain it.
    EXPECT_EQ(Live().m_fGameSpeed, 1);
    EXPECT_FALSE(IsShown("btnQuickView/sprChecked"));
    EXPECT_TRUE(IsShown("\"Your quick view time has run out.\""));

    club.m_cMyClubInfo->Set(eKZPMSGClubInfo::QuickViewCool, 600);
    club.m_fLastUpdateTimeClub = Time::Now();
    Tap("btnQuickView");
    EXPECT_TRUE(KZPDataManager::inst().m_curUseQuickview);
    EXPECT_EQ(Live().m_fGameSpeed, 2);
    EXPECT_TRUE(IsShown("btnQuickView/sprChecked"));
}

TEST_F(LiveScreenTest, GameOverEndsTheMatch) {
    // The end of the match leads back to the menus, so a home screen has to be registered for it.
    AddScreen(eKZPPanel::Home);
    ASSERT_TRUE(Live().mScoreboard->IsShown());
    Play(ePlayState::GameOver, 2);
    // The HUD, the scoreboard and the minimap are not children of the screen, so leaving it does
    // not hide them; ending the match must.
    EXPECT_FALSE(Live().m_bIsEnable);
    // Nothing of the match stays over the menus.
    EXPECT_FALSE(KZPHUDRoot::mRoot()->IsShown());
    EXPECT_FALSE(Live().mScoreboard->IsShown());
    EXPECT_FALSE(Minimap().IsShown());
}

TEST_F(LiveScreenTest, TheMinimapPlacesAPitchPositionByItsScaleAndMovesNothingWhileHidden) {
    Object& map = Load(R"(
        <Panel component="KZPLiveMinimap" scale="2">
          <Sprite field="m_sprPlayerPlayer" sprite="pill" square="8"><Sprite sprite="pill" square="4"/></Sprite>
          <Sprite field="m_sprBallPref" sprite="pill" square="6"/>
        </Panel>)");
    auto& minimap = map.Require<KZPLiveMinimap>();
    // There is a marker for each of the 18 players a side, but only the first eleven start shown:
    // 10 is the last home starter, 11 a substitute, and 18 the first away player.
    ASSERT_EQ(minimap.m_listPlayer.size(), 36u);
    EXPECT_TRUE(minimap.m_listPlayer[10]->IsShown());
    EXPECT_FALSE(minimap.m_listPlayer[11]->IsShown());
    EXPECT_TRUE(minimap.m_listPlayer[18]->IsShown());

    // Coloured first, so that the move below can be seen to restore the outline.
    minimap.SetLineColor(20, kWhite);
    minimap.SetPlayerPos(20, 10, 4, -5);
    // The first and third coordinates are each multiplied by -6 at this scale: 10 gives -60 and -5
    // gives 30. The second, 4, is the height and leaves no trace on a flat map.
    EXPECT_EQ(minimap.m_listPlayer[20]->GetObject().transform.position, Vec3(-60, 30, 0));
    EXPECT_EQ(minimap.m_listPlayer[20]->color, kBlack); // back to its side's outline

    minimap.SetVisible(false);
    // A hidden map ignores positions, so the marker stays at the last point drawn and the ball at
    // its starting point.
    minimap.SetPlayerPos(20, 0, 0, 0);
    minimap.SetBallPos(1, 0, 1);
    EXPECT_EQ(minimap.m_listPlayer[20]->GetObject().transform.position, Vec3(-60, 30, 0));
    EXPECT_EQ(minimap.m_sprBallPref->transform.position, Vec3(0));
}

TEST(LiveTags, APointIsSeenOnlyStrictlyInsideThePictureAndInFrontOfAPerspectiveCamera) {
    struct Case {
        bool orthographic;
        Vec2 fraction;
        float distance;
        bool seen;
    };
    // The edges themselves, 0 and 1, count as outside. A distance of -1 hides a point from a
    // perspective camera, but an orthographic one shows it, since there only the place in the
    // picture counts.
    const Case cases[] = {
        {false, {0.5f, 0.5f}, 10, true}, {false, {0, 0.5f}, 10, false},   {false, {1, 0.5f}, 10, false},
        {false, {0.5f, 0}, 10, false},   {false, {0.5f, 1}, 10, false},   {false, {0.5f, 0.5f}, -1, false},
        {true, {0.5f, 0.5f}, -1, true},  {true, {1.01f, 0.5f}, 5, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(
            KZPHUDFollowTarget::IsSeen(test.orthographic, {test.fraction, test.distance, test.distance > 0}),
            test.seen);
    // From the top view the tag is lifted to a fixed height of 30 and moved 3 back, so z goes from
    // 7 to 4 while x stays. Following the player leaves the point as it is.
    EXPECT_EQ(KZPHUDFollowTarget::PivotOf({4, 1.9f, 7}, KZPHUDFollowTarget::TopView), Vec3(4, 30, 4));
    EXPECT_EQ(KZPHUDFollowTarget::PivotOf({4, 1.9f, 7}, KZPHUDFollowTarget::Follow), Vec3(4, 1.9f, 7));
}

TEST_F(LiveScreenTest, ATagShowsTheThreeRolesAndNoBadgeForAnyOther) {
    Object& holder = Load(R"(<Panel/>)");
    auto& display = holder.Add<KZPHUDDisplay>();
    display.SetRoleIcon(eKZPRolePos::Captain); // before the tag exists: nothing happens
    display.m_prefab = *World::Root().FindDescendant("HUDTag");
    display.target = holder;
    display.InitialHUD();
    ASSERT_TRUE(display.bInitial);

    // One colour for each of the three roles. The roles -1, 3 and 8 tried below lie outside this
    // list, so they must be caught before it is indexed.
    KZPColorManager::inst().m_RoleColor = {kBlack, kWhite, kBlack};
    const std::pair<int, std::string> roles[] = {{-1, ""}, {0, "C"}, {1, "S"}, {2, "P"}, {3, ""}, {8, ""}};
    for (const auto& [role, letter] : roles) {
        display.SetRoleIcon(static_cast<eKZPRolePos>(role));
        EXPECT_EQ(display.mText->m_lblRole->Text(), letter) << role;
        // The badge is hidden through its alpha: 0 without a letter and 0.8 with one.
        EXPECT_EQ(display.mText->m_sprRoleIcon->color.a, letter.empty() ? 0 : 0.8f) << role;
    }
}

TEST_F(LiveScreenTest, WithoutATagRootTheDisplayTakesItselfOff) {
    Object& holder = Load(R"(<Panel/>)");
    holder.Add<KZPHUDDisplay>().m_prefab = *World::Root().FindDescendant("HUDTag");
    // The root is shared by the whole HUD, so it is kept and put back before the expectation;
    // leaving it null would spoil whatever uses it afterwards.
    const Ref<Object> root = std::exchange(KZPHUDRoot::mRoot(), nullptr);
    holder.Require<KZPHUDDisplay>().InitialHUD();
    // The removal takes effect as frames run, so the component is looked for only after one.
    Frames();
    KZPHUDRoot::mRoot() = root;
    EXPECT_EQ(holder.Get<KZPHUDDisplay>(), nullptr);
}

TEST_F(LiveScreenTest, APlayerGoesOnCallingTheTagThatItsFollowerDestroyed) {
    Object& holder = Load(R"(<Panel/>)");
    auto& display = holder.Add<KZPHUDDisplay>();
    display.m_prefab = *World::Root().FindDescendant("HUDTag");
    display.InitialHUD();
    ASSERT_TRUE(display.mText);
    KZPLiveCameraManager::m_curCamera = nullptr; // no live camera films the match: the follower takes it down
    Frames(2);
    // The display's reference turns empty when the tag is destroyed. Each setter called below must
    // check it, as a player goes on naming and colouring his tag without knowing that it has gone.
    ASSERT_FALSE(display.mText);
    EXPECT_NO_THROW({
        display.SetHUDText("Zeller");
        display.SetHUDEnable(true);
        display.SetHUDColor(kWhite);
        display.SetRoleIcon(eKZPRolePos::Captain);
        display.SetPositionColor(eKZPPosition{});
        display.SetFocusColor(kClear);
        display.SetPivotTarget(1);
    });
}

TEST_F(LiveScreenTest, ATagShownAgainStandsOverItsPlayerBeforeTheNextFrame) {
    Object& holder = Load(R"(<Panel/>)");
    auto& display = holder.Add<KZPHUDDisplay>();
    display.m_prefab = *World::Root().FindDescendant("HUDTag");
    display.target = holder;
    KZPHUDRoot::mRoot()->Show();
    display.InitialHUD();
    Frames(2);
    ASSERT_TRUE(display.mTarget && display.mTarget->isVisible());
    const Object& tag = display.mTarget->GetObject();

    KZPHUDRoot::mRoot()->Hide();
    // Moved while the tags are hidden, so the tag's last position is now out of date.
    holder.transform.position.x += 3;
    KZPHUDRoot::mRoot()->Show();
    // A copy, taken before any frame runs, while tag stays a reference to the live object.
    // Equality after the frame shows that Show had already placed the tag, so it never flashes at
    // the old spot.
    const Vec3 shownAt = tag.transform.position;
    Frames(1);
    EXPECT_EQ(shownAt, tag.transform.position);
}

TEST(LiveScoreboard, TheUsersColourFallsBackToTheEmblemsAndTheOpponentsIsTakenAsStored) {
    // The last two colours are empty, which forces the fallback. The expected 28292C equals
    // neither stored string, so the fallback works out a colour instead of copying one.
    const std::array<std::string, 4> noColour{"101101", "14286E", "", ""};
    EXPECT_EQ(Utils::ColorTo6Digits(KZPLiveScoreboard::HomeColor(noColour)), "28292C");
    // The opponent has no such fallback: an empty string gives white, and a stored colour comes
    // back unchanged.
    EXPECT_EQ(KZPLiveScoreboard::AwayColor(""), kWhite);
    EXPECT_EQ(Utils::ColorTo6Digits(KZPLiveScoreboard::AwayColor("FFC222")), "FFC222");
}

} // namespace
} // namespace prxm2
