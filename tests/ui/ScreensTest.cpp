/*
 * Checks moving between screens: which bars each one shows, how back retraces them, how refreshes
 * are merged and how the languages change the layout. The fixture registers several counting
 * screens and two plain bars, then starts on the home screen. Changes of screen and refreshes are
 * carried out over frames, so the tests let frames run before they look at the outcome.
 */
#include <set>

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "tests/support/UiTest.h"
#include "ui/KZPCtrlBackButton.h"
#include "ui/Roles.h"

namespace prxm2 {
namespace {

using enum eKZPPanel;

// Counts the refreshes and the requests to give up, so a test can tell one call from several.
struct CountingScreen : KZPPanel, MatchInPlay {
    int refreshes = 0;
    int giveUps = 0;

    void OnUpdatePanel() override { ++refreshes; }
    void MatchGiveup() override { ++giveUps; }
};

ENGINE_COMPONENT(CountingScreen, KZPPanel) {}

class ScreensTest : public UiTest {
protected:
    ScreensTest() {
        // Mail must stay out of this list, because a test below relies on it being unregistered.
        // All these screens share one title key, which the language test reads in translation.
        for (const eKZPPanel id : {CreateClub, Home, Club, Squad, Shop, LivePrevious, Live})
            AddScreen(id, R"(<Panel component="CountingScreen" m_nameKey="community"/>)");
        for (const eCtrl bar : {eCtrl::StateBar, eCtrl::Chat})
            AddControl(bar, R"(<Panel component="KZPCtrl"/>)");
        GoTo(Home);
    }

    static CountingScreen& Screen(eKZPPanel id) { return *Screens().GetPanel<CountingScreen>(id); }

    // The frame has to run before the field is read; the tests then take its value as the screen
    // that is shown after the key press.
    eKZPPanel PressBack() {
        PressKey(Key::Escape);
        Frames();
        return Screens().m_ePrevPanel;
    }
};

TEST_F(ScreensTest, EachScreenHasItsBars) {
    const struct {
        eKZPPanel screen;
        // One flag covers both the back button's bar and the state bar, since they come and go
        // together. The arrow is separate: Home has the bar without it.
        bool top, arrow, chat;
    } cases[] = {{Login, false, false, false},        {CreateClub, false, false, false},
                 {Home, true, false, true},           {Club, true, true, true},
                 {LivePrevious, false, false, false}, {Live, false, false, true}};
    for (const auto& [screen, top, arrow, chat] : cases) {
        SCOPED_TRACE(EnumName(screen));
        GoTo(screen);
        // Exactly one panel may be found below the screen root, and it must be the current one.
        EXPECT_EQ(Screens().GetObject().GetAllBelow<KZPPanel>(), std::vector{Screens().GetPanel(screen)});
        EXPECT_EQ(IsShown("BackButton"), top);
        EXPECT_EQ(IsShown("StateBar"), top);
        EXPECT_EQ(IsShown("btnBack"), arrow);
        EXPECT_EQ(IsShown("Chat"), chat);
    }
}

TEST_F(ScreensTest, BackRetracesTheScreensThatWereShownAndAsksBeforeQuitting) {
    GoTo(Club);
    // The next change follows before this screen is shown, so it must leave no trace: back from
    // Squad leads to Club.
    Screens().SetCurPanel(LivePrevious);
    GoTo(Squad);
    GoTo(Shop);
    Tap("btnBack");
    EXPECT_EQ(Screens().GetCurPanel(), Squad);
    EXPECT_EQ(PressBack(), Club);
    EXPECT_EQ(PressBack(), Home);

    // Home has nothing to go back to, so the key asks about quitting. Cancel keeps the program
    // running, and a later OK requests the quit.
    PressBack();
    Tap("btnCancel");
    EXPECT_FALSE(Engine::IsQuitRequested());
    RunFor(0.1);
    PressBack();
    Tap("btnOK");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(ScreensTest, AMatchIsLeftOnlyByGivingUpAndStaysOutOfTheHistory) {
    GoTo(Club);
    GoTo(LivePrevious);
    EXPECT_EQ(PressBack(), LivePrevious);
    GoTo(Live);
    // Escape during a match stays on the screen and passes the request on to it, once.
    EXPECT_EQ(PressBack(), Live);
    EXPECT_EQ(Screen(Live).giveUps, 1);

    // Calling the button's handler does leave the match. It lands on Club, and the next back on
    // Home, so neither match screen was kept in the history.
    Controls().GetCtrl<KZPCtrlBackButton>(eCtrl::BackButton).OnClickBack();
    Frames(2);
    EXPECT_TRUE(IsShown("Club"));
    EXPECT_EQ(PressBack(), Home);
}

TEST_F(ScreensTest, RefreshesCollapseIntoOne) {
    const int before = Screen(Home).refreshes;
    // Going to the screen that is already shown must not refresh it.
    GoTo(Home);
    EXPECT_EQ(Screen(Home).refreshes, before);

    // Reports a change on the first call and none afterwards. Together with the reserved update
    // that makes two reasons to refresh, yet the count may rise by just one.
    Screens().isClubDirty = [dirty = true]() mutable { return std::exchange(dirty, false); };
    Screens().ReserveUpdatePanel();
    Frames(3);
    EXPECT_EQ(Screen(Home).refreshes, before + 1);
}

TEST_F(ScreensTest, AnUnregisteredScreenLeavesTheShownOne) {
    GoTo(Mail);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(IsShown("Home"));
    EXPECT_EQ(Screens().GetCurPanel(), Home);
}

TEST_F(ScreensTest, F4CyclesTheLanguagesAndMirrorsTwo) {
    // Home shows no back arrow, and the mirroring is measured by it.
    GoTo(Club);
    std::set<std::string> titles;
    int mirrored = 0;
    for (int press = 0; press < 6; ++press) {
        PressKey(Key::F4);
        titles.insert(VisibleText(RequireTarget("BackButton/lblTitle")));
        // Adds 1 when the arrow's left edge lies in the right half of the canvas, as in a mirrored
        // layout.
        mirrored += CanvasRect(RequireTarget("btnBack")).min.x > Canvas::GetSize().x / 2;
        EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    }
    // A set drops duplicates, so six entries mean that six presses gave six different titles.
    EXPECT_EQ(titles.size(), 6u);
    EXPECT_EQ(mirrored, 2);
}

} // namespace
} // namespace prxm2
