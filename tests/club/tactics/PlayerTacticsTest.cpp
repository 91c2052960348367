/*
 * Drives the tactics page for one squad player and checks the string of 18 digits that it shows,
 * edits and saves. The tests put a string on the player's card with Show, change it through
 * selectors, sliders or drags, and read it back from the page with Digits or by way of the server
 * with Saved. Steps count from 1, while digits are addressed from 0. Card and page keep their
 * state between the calls of one test, so some expectations depend on the order of the cases.
 */
#include "club/cards/KZPCardManager.h"
#include "club/tactics/KZPCtrlPlayerTactics.h"
#include "club/tactics/KZPCtrlTacticsButton.h"
#include "core/KZPDataManager.h"
#include "live/KZPLiveManager.h"
#include "live/teams/KZPLiveTeam.h"
#include "standins/server/features/Players.h"
#include "tests/club/ClubTest.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The expected strings below show it as 332522345223121321: 3 at digit 0 for the height, 3 at
// digit 1 for the width, and 5 at digit 8 for selPass.
constexpr std::string_view kDefault = KZPCtrlPlayerTactics::kDefaultTactics;

/// The selectors' names, in the page's order, with the digit that each writes and its number of steps.
struct Selector {
    const char* name;
    int digit;
    int steps;
};
// The digits that the two sliders write, 0, 1, 10 and 11, are left out. The order of the rows is
// also the order of the numbers that Steps returns, so the expected vectors must follow it.
constexpr Selector kSelectors[] = {
    {"selDribble", 2, 3}, {"selOverlap", 9, 3}, {"selThroughPass", 4, 3}, {"selTackle", 16, 3},
    {"selPass", 8, 5},    {"selCross", 5, 3},   {"selPress", 15, 5},      {"selOffside", 17, 2},
};

class PlayerTactics : public ClubTest {
protected:
    // SignIn comes first because the squad is read from the club further on. The test keeps the ID
    // of the sixth card in the squad, not the card itself.
    PlayerTactics() {
        SignIn();
        page = Load(R"(<Include file="club/tactics/player_tactics.xml"/>)").Require<KZPCtrlPlayerTactics>();
        playerID = club.GetSquadPlayerList().at(5)->Int(Field::ID);
        Frames();
    }

    // Looks the card up anew on each call, so that the wait in Saved compares with whatever card
    // the club holds at that moment.
    CPlayer& Card() const { return *club.GetPlayerbyPlayerID(playerID); }

    /// Shows the player as if his card had these tactics.
    void Show(const std::string& tactics) {
        // This changes the client's card without a save, so the server may hold another string
        // until Saved runs.
        Card().Set(Field::PrivateTactics, tactics);
        page->SetTacticsTarget(playerID);
        Frames();
    }

    /// What the save button sends. It waits for the club's refresh, as the loading indicator covers the page.
    std::string Saved() {
        page->OnClickPrivateTacticsSave();
        // Copied right after the click, so that the wait compares with what was sent and not with
        // what the page holds later.
        const std::string sent = page->szTactics;
        // A timeout throws, so a test never goes on with a string that did not come back.
        if (!RunUntil([&] { return Card().Text(Field::PrivateTactics) == sent && !IsLoading(); }))
            throw DataError("the server did not take " + sent);
        return sent;
    }

    /// What the page holds, unsaved.
    std::string Digits() const {
        std::string digits;
        for (const int digit : page->arrayTactics)
            digits += std::to_string(digit);
        return digits;
    }

    static bool IsLoading() { return KZPCtrlManager::inst().m_ctrlList[Index(eCtrl::Loading)]->IsShown(); }

    static int Step(std::string_view selector) {
        return RequireTarget(selector).Require<KZPCtrlTacticsButton>().m_iCurSelected;
    }

    static std::vector<int> Steps() {
        std::vector<int> steps;
        for (const Selector& selector : kSelectors)
            steps.push_back(Step(selector.name));
        return steps;
    }

    // Reads the player from the server's world by club and player ID, which shows what was stored
    // independently of the client's card.
    std::string StoredOnServer() {
        std::string tactics;
        host.Game().Edit([&](server::World& world) {
            tactics = server::FindPlayer(world, club.GetClubINT(eKZPMSGClubInfo::ID), playerID)
                          ->Text(Field::PrivateTactics);
        });
        return tactics;
    }

    Object& Range() const { return page->m_sprRange->GetObject(); }

    Ref<KZPCtrlPlayerTactics> page;
    int playerID = 0;
};

TEST_F(PlayerTactics, WhatIsNotEighteenDigitsShowsAndSavesTheDefault) {
    // In turn: a single digit, nothing, 17 digits, 19 digits, a letter in the last place, a space
    // inside, and 18 digits that are not ASCII.
    for (const char* tactics : {"0", "", "33252234523312132", "3325223452331213210", "33252234523312132x",
                                "3325223452331213 1", "٣٣٢٥٢٢٣٤٥٢٣٣١٢١٣٢١"}) {
        SCOPED_TRACE(tactics);
        // Moves the page away from the default first (selPass to 3, both sliders to 1), so that
        // the default seen afterwards cannot be left over from the round before.
        Show("512131113111131313");
        Show(tactics);
        EXPECT_THAT(Steps(), ElementsAre(2, 2, 2, 2, 5, 2, 3, 1));
        EXPECT_EQ(Step("selWidth"), 3);
        EXPECT_EQ(Step("selHeight"), 3);
        // Each step of width takes 0.2 off the scale, starting from 1 at step 1, so step 3 gives
        // 0.6.
        EXPECT_FLOAT_EQ(Range().transform.scale.x, 0.6f);
        EXPECT_EQ(Range().transform.position.y, 0);
        EXPECT_EQ(Saved(), kDefault);
    }
}

TEST_F(PlayerTactics, StoredDigitsShowAndComeBackAsTheyWere) {
    struct Case {
        const char* stored;
        int width;
        int height;
        std::vector<int> steps;
        const char* saved;
    };
    // Digit 10 follows digit 0 and digit 11 digit 1, and a 0 anywhere reads as 1. A selector's digit beyond
    // its steps leaves it where it was, and is written back.
    const Case cases[] = {
        {"332522345233121321", 3, 3, {2, 2, 2, 2, 5, 2, 3, 1}, "332522345223121321"},
        {"153133311104999352", 5, 5, {3, 1, 3, 2, 1, 3, 3, 2}, "153133311105999352"},
        {"513391271342512132", 1, 1, {3, 3, 3, 3, 1, 1, 1, 2}, "513391271341512132"},
        {"000000000000000000", 1, 5, {1, 1, 1, 1, 1, 1, 1, 1}, "111111111101111111"},
    };
    // The cases build on each other. Digit 16 of the second is 5, beyond the three steps of
    // selTackle, so the selector keeps the 2 of the first case. Digit 4 of the third is 9, so
    // selThroughPass keeps the 3 of the second.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        Show(test.stored);
        EXPECT_EQ(Step("selWidth"), test.width);
        // The height runs against its digit as 6 minus digit 0: a stored 5 shows as step 1. In the
        // last case the 0 reads as 1 and shows as step 5.
        EXPECT_EQ(Step("selHeight"), test.height);
        EXPECT_EQ(Steps(), test.steps);
        EXPECT_EQ(Saved(), test.saved);
    }
}

TEST_F(PlayerTactics, EachSelectorWritesItsOwnDigitAndStopsAtItsEnds) {
    for (const Selector& selector : kSelectors) {
        SCOPED_TRACE(selector.name);
        Show(std::string(kDefault));
        const std::string left = std::string(selector.name) + "/btnLeft";
        const std::string right = std::string(selector.name) + "/btnRight";
        // Walks down from the default step, so selPass takes four taps from 5 and selOffside,
        // already at 1, takes none.
        for (int step = Step(selector.name); step > 1; --step)
            Tap(left);
        EXPECT_FALSE(IsTappable(left));
        EXPECT_TRUE(IsTappable(right));
        std::string expected = Saved();
        EXPECT_EQ(expected[selector.digit], '1');

        for (int step = 1; step < selector.steps; ++step)
            Tap(right);
        EXPECT_EQ(Step(selector.name), selector.steps);
        EXPECT_TRUE(IsTappable(left));
        EXPECT_FALSE(IsTappable(right));
        // Only this character of the string saved at step 1 is replaced, so the comparison also
        // fails if the selector touches a digit of another.
        expected[selector.digit] = static_cast<char>('0' + selector.steps);
        EXPECT_EQ(Saved(), expected);
    }
}

TEST_F(PlayerTactics, TheSlidersMoveAndTintTheRange) {
    Show(std::string(kDefault));
    // The attack digit is 6 minus the height and the defence digit 5 minus it, so height 2 gives 4
    // and 3. Offsets and colours are listed one by one because their steps are uneven: 45, 20, 0.
    struct Case {
        int height;
        char attackDigit;
        char defenceDigit;
        float y; ///< on the canvas, where up is negative
        Color color;
    };
    const Case heights[] = {
        {1, '5', '4', 45, {0, 0, 1, 0.5f}},      {2, '4', '3', 20, {0.2f, 0, 0.8f, 0.5f}},
        {3, '3', '2', 0, {0.5f, 0, 0.5f, 0.5f}}, {4, '2', '1', -20, {0.8f, 0, 0.2f, 0.5f}},
        {5, '1', '0', -45, {1, 0, 0, 0.5f}},
    };
    for (const Case& test : heights) {
        SCOPED_TRACE(test.height);
        RequireTarget("selHeight").Require<KZPCtrlTacticsButton>().SetSelected(test.height);
        EXPECT_EQ(Range().transform.position.y, test.y);
        EXPECT_EQ(page->m_sprCenter->GetObject().transform.position.y, test.y);
        EXPECT_EQ(page->m_sprRange->color, test.color);
        const std::string saved = Saved();
        EXPECT_EQ(saved[0], test.attackDigit);
        EXPECT_EQ(saved[10], test.defenceDigit);
    }

    // The width, by the sliders' own buttons.
    Tap("selWidth/btnRight");
    // The second tap brings the width from 3 to 5. The height is still 5 from the last case above,
    // which is why the saved string starts with 1 and then 5.
    Tap("selWidth/btnRight");
    EXPECT_FLOAT_EQ(Range().transform.scale.x, 0.2f);
    EXPECT_EQ(Saved().substr(0, 2), "15");
    EXPECT_EQ(Saved()[11], '5');
    for (int step = 0; step < 4; ++step)
        Tap("selWidth/btnLeft");
    EXPECT_FLOAT_EQ(Range().transform.scale.x, 1);
    EXPECT_EQ(Saved()[1], '1');
    EXPECT_EQ(Saved()[11], '1');
}

TEST_F(PlayerTactics, DraggingOnThePitchMovesTheSliders) {
    Show(std::string(kDefault));
    // Both sliders start at 3, so this drag has to move the width up two steps, and the next one
    // has to take it down four.
    DragBy("pitch", {-60, 0});
    EXPECT_EQ(Step("selWidth"), 5) << "dragging left narrows the range";
    DragBy("pitch", {120, 0});
    EXPECT_EQ(Step("selWidth"), 1);
    DragBy("pitch", {0, -60});
    EXPECT_EQ(Step("selHeight"), 5) << "dragging up raises it";
    // Height 5 is written as 1 at digit 0, and width 1 as 1 at digit 1.
    EXPECT_EQ(Saved().substr(0, 2), "11");

    // Each movement of a drag counts on its own, and small ones not at all.
    page->OnDragRange({-3, 3});
    EXPECT_EQ(Step("selWidth"), 1);
    EXPECT_EQ(Step("selHeight"), 5);
    // Five units on each axis move each slider by one step, where three units moved neither.
    page->OnDragRange({-5, 5});
    EXPECT_EQ(Step("selWidth"), 2);
    EXPECT_EQ(Step("selHeight"), 4);
}

TEST_F(PlayerTactics, ResetGivesTheDefaultAndShowingAgainDropsEdits) {
    Show("153133311104999352");
    Tap("selDribble/btnLeft");
    // Reset changes the page alone. The card keeps its string, which the last expectation relies
    // on.
    page->OnClickPrivateTacticsInit();
    EXPECT_THAT(Steps(), ElementsAre(2, 2, 2, 2, 5, 2, 3, 1));
    EXPECT_EQ(Digits(), kDefault);

    Tap("selDribble/btnLeft");
    page->SetTacticsTarget(playerID);
    // Neither the reset nor the taps were saved, so the card's string returns. Its digit 11 reads
    // 5 and not the stored 4, since it follows digit 1 as soon as the string is shown.
    EXPECT_EQ(Digits(), "153133311105999352");
}

TEST_F(PlayerTactics, StepNamesFollowTheLanguage) {
    Show(std::string(kDefault));
    EXPECT_EQ(VisibleText(RequireTarget("selPass/lblSelected")), "Mixed");
    // The page is not shown again after the change of language, so the labels must follow by
    // themselves.
    KZPDataManager::SetCurrentLang(eDataString::KOR);
    EXPECT_EQ(VisibleText(RequireTarget("selPass/lblSelected")), "섞어서");
    EXPECT_EQ(VisibleText(RequireTarget("selOffside/lblSelected")), "사용 안 함");
}

TEST_F(PlayerTactics, EveryStepNameFitsInEveryLanguage) {
    // As small as the player popup leaves it at the least height of the screen.
    Object& small = Load(R"(<Panel width="624" height="408" anchor="center">
                              <Include file="club/tactics/player_tactics.xml"/>
                            </Panel>)");
    // The fixture's own page is hidden, leaving the small copy as the one to be measured.
    page->GetObject().Hide();
    for (size_t language = 0; language < Index(eDataString::Num); ++language) {
        KZPDataManager::SetCurrentLang(static_cast<eDataString>(language));
        for (KZPCtrlTacticsButton* selector : small.GetAllBelow<KZPCtrlTacticsButton>()) {
            for (int step = 1; step <= selector->StepCount(); ++step) {
                selector->SetSelected(step);
                // Lets the new text be laid out before the labels are checked.
                Frames();
                EXPECT_THAT(UnreadableLabels(), testing::IsEmpty()) << language;
            }
        }
    }
}

TEST_F(PlayerTactics, ASaveReachesTheServerAndComesBackAsAPropertyChange) {
    Show(std::string(kDefault));
    Tap("selCross/btnRight");
    Tap("selWidth/btnLeft");
    page->OnClickPrivateTacticsSave();
    // Looked at before any reply can be awaited, which is why this test clicks save itself instead
    // of calling Saved.
    EXPECT_TRUE(KZPCardManager::inst().m_bChangedJustProperty);
    // The default with 3 at digit 5 for selCross, and with 2 at digits 1 and 11 for the width.
    const std::string saved = "322523345222121321";
    ASSERT_TRUE(RunUntil([&] { return Card().Text(Field::PrivateTactics) == saved; }));
    EXPECT_EQ(StoredOnServer(), saved);
    EXPECT_THAT(toasts, ElementsAre("Saved."));

    page->SetTacticsTarget(playerID);
    EXPECT_EQ(Step("selCross"), 3);
    EXPECT_EQ(Step("selWidth"), 2);
}

TEST_F(PlayerTactics, DuringALiveMatchTheHomeSideTakesTheSavedTactics) {
    sLiveTeam& home = KZPLiveTeam::inst().GetTeamInfo(eTeam::Home);
    home.listPlayer = club.GetSquadPlayerList();
    // Finds the player in the home side's own list, whose card can differ from the one that Card
    // returns.
    const auto homeCard = [&] {
        return *std::ranges::find(home.listPlayer, playerID, [](auto& card) { return card->Int(Field::ID); });
    };
    Show(std::string(kDefault));
    Tap("selDribble/btnRight");
    EXPECT_EQ(Saved(), "333522345223121321");
    EXPECT_EQ(homeCard()->Text(Field::PrivateTactics), kDefault) << "no match runs";

    // From here on a save writes to the home side's card at once, without waiting for the server.
    KZPLiveManager::inst().m_bIsEnable = true;
    Tap("selDribble/btnLeft");
    page->OnClickPrivateTacticsSave();
    EXPECT_EQ(homeCard()->Text(Field::PrivateTactics), "332522345223121321");
    EXPECT_EQ(Card().Text(Field::PrivateTactics), "333522345223121321") << "the club's waits for the server";
    // The rest of the home side must keep its tactics, as the save concerns one player.
    for (const auto& card : home.listPlayer) {
        if (card->Int(Field::ID) != playerID) {
            EXPECT_EQ(card->Text(Field::PrivateTactics), kDefault);
        }
    }
}

} // namespace
} // namespace prxm2
