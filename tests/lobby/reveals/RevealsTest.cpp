/*
 * Plays the popups that reveal cards and boxes, and checks when they can be closed, what they
 * report to the server and that the music returns. Tests hand a popup its data through SetPopup,
 * advance time with RunFor or RunUntil, and then read its rows and the audio state. IsSkippable
 * marks the point from which an exit is expected to close the popup. The server's call counts are
 * compared with values taken before the reveal, since signing in may already have added some.
 */
#include "club/KZPClubManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "core/audio/KZPAudioManager.h"
#include "lobby/reveals/KZPCtrlPopupCardGet.h"
#include "lobby/reveals/KZPCtrlPopupEventBox.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using enum eKZPMessage;

constexpr int kBoxItem = 103;

TEST(CardReveal, TheTopCardIsTheFirstWithTheStrictlyHighestMainStat) {
    const std::pair<std::vector<int>, int> cases[] = {
        {{70, 85, 85}, 1}, {{50}, 0}, {{90, 10, 90}, 0}, {{10, 20, 30}, 2}};
    // A tie keeps the earlier card: in 70, 85, 85 the second 85 is not strictly higher, so the
    // answer stays 1.
    for (const auto& [stats, top] : cases)
        EXPECT_EQ(KZPCtrlPopupCardGet::TopIndex(stats), top) << stats.size() << " cards";
}

class Reveals : public SignedInTest {
protected:
    static KZPCtrlPopupCardGet& Cards() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupCardGet>(eCtrl::PopupCardGet);
    }
    static KZPCtrlPopupEventBox& Box() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupEventBox>(eCtrl::PopupEventBox3D);
    }

    /// The first cards of the club made grade A, which the chat announces to every channel.
    static std::shared_ptr<CPlayerList> Squad(int count) {
        auto list = std::make_shared<CPlayerList>();
        const auto& players = KZPClubManager::inst().m_cMyPlayerList->rows;
        for (int index = 0; index < count; ++index) {
            // Copies are graded, not the club's own players, which other screens share. The index
            // is not checked, so count must not exceed the size of the club's list.
            list->rows.push_back(std::make_shared<CPlayer>(*players[index]));
            list->rows.back()->Set(eKZPMSGPlayer::Grade, 4);
        }
        return list;
    }

    /// The rows made, shown or not yet; the top card's row is never shown.
    static int Rows() { return Cards().m_ctrlView->GetChildCount(); }
    static int ShownRows() { return Cards().m_ctrlView->GetVisibleChildCount(); }
    static bool IsMusicOn() { return KZPAudioManager::inst().IsBGMEnable(); }
};

TEST_F(Reveals, ThreeCardsRevealTheBestFirstAndCloseOnlyOnceTheSkipTextShows) {
    // Both counts are taken before SetPopup, so that the checks below measure this reveal alone.
    const int boasts = server.CountCalls(SendChat);
    const int missions = server.CountCalls(MissionTutorialClear);
    auto cards = Squad(3);
    Cards().SetPopup(cards, false);
    EXPECT_FALSE(IsMusicOn());
    // Long enough for the three rows to be made, yet before the skip text, so both ways out are
    // tried while they must still be refused.
    RunFor(0.7);
    ASSERT_EQ(Rows(), 3);
    Tap("PopupCardGet/btnExit");
    PressKey(Key::Escape);
    RunFor(0.1);
    EXPECT_TRUE(Cards().GetObject().IsShown()) << "no way out before the skip text";

    std::vector<int> stats;
    // The stats are gathered in row order and the resulting index is used on the card list, so
    // this also relies on the rows standing in the order of the cards.
    for (const Object* row : Cards().m_ctrlView->GetGridRoot().Children())
        stats.push_back(row->Get<KZPCtrlCard>()->GetMainStat());
    ASSERT_EQ(stats.size(), 3u);
    const int top = KZPCtrlPopupCardGet::TopIndex(stats);
    EXPECT_EQ(Cards().mLicence, cards->rows[top]->Int(eKZPMSGPlayer::License));

    RunUntil([] { return Cards().IsSkippable(); }, 5);
    // Three rows are made but the top card's stays hidden, which leaves two.
    EXPECT_EQ(ShownRows(), 2) << "the others follow the top card";
    // Announcements and the mission call may still be under way when the skip text shows, so the
    // counts wait for quiet.
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(SendChat), boasts + 3) << "each card is announced";
    EXPECT_EQ(server.CountCalls(MissionTutorialClear), missions + 1);
    Tap("PopupCardGet/btnExit");
    EXPECT_FALSE(Cards().GetObject().IsShown());
    EXPECT_TRUE(IsMusicOn());
}

// An exchange announces itself otherwise and reports no first card; one card makes no list.
TEST_F(Reveals, OneExchangedCardHasNoListAndSendsNoMission) {
    const int missions = server.CountCalls(MissionTutorialClear);
    // The second argument marks the cards as coming from an exchange.
    Cards().SetPopup(Squad(1), true);
    RunUntil([] { return Cards().IsSkippable(); }, 5);
    EXPECT_EQ(Rows(), 0);
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(MissionTutorialClear), missions);
}

TEST_F(Reveals, AnEmptyListOpensNothingAndAGradeWithoutAnEffectStillEnds) {
    // Empty and null lists must both return before the popup opens or the music stops, as nothing
    // would later bring it back.
    Cards().SetPopup(std::make_shared<CPlayerList>(), false);
    Cards().SetPopup(nullptr, false);
    EXPECT_FALSE(Cards().GetObject().IsShown());
    EXPECT_TRUE(IsMusicOn());

    auto card = std::make_shared<CPlayer>(*KZPClubManager::inst().m_cMyPlayerList->rows.front());
    // The grade is one that has no effect of its own; the sequence must still reach the skip text
    // and not wait for an effect.
    card->Set(eKZPMSGPlayer::Grade, "6");
    auto list = std::make_shared<CPlayerList>();
    list->rows.push_back(card);
    Cards().SetPopup(list, false);
    EXPECT_TRUE(RunUntil([] { return Cards().IsSkippable(); }, 5));
    Tap("PopupCardGet/btnExit");
    EXPECT_FALSE(Cards().GetObject().IsShown());
}

// Bad data ends the sequence, and the player can still close it.
TEST_F(Reveals, ARevealCutShortByBadDataCanStillBeClosed) {
    auto cards = Squad(1);
    // This text cannot be read as a number, so the sequence fails part of the way through.
    cards->rows.front()->Set(eKZPMSGPlayer::License, "spoilt");
    Cards().SetPopup(cards, false);
    EXPECT_TRUE(RunUntil([] { return Cards().IsSkippable(); }, 5));
    // The error is expected, so it is taken here and matched as the single one logged.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("malformed number")));
    Tap("PopupCardGet/btnExit");
    EXPECT_FALSE(Cards().GetObject().IsShown());
    EXPECT_TRUE(IsMusicOn());
}

// A second reveal takes over: the first one's rows go, and it does not show its skip text early.
TEST_F(Reveals, ASecondRevealStartsOverARunningOne) {
    Cards().SetPopup(Squad(3), false);
    RunFor(0.7);
    Cards().SetPopup(Squad(2), false);
    // One second has now passed since the first reveal began, but only 0.3 of it belongs to the
    // second, whose skip text must not be due yet.
    RunFor(0.3);
    EXPECT_FALSE(Cards().IsSkippable());
    // Rows left over from the first reveal would make this 5.
    EXPECT_EQ(Rows(), 2) << "the first reveal's rows are gone";
    EXPECT_TRUE(RunUntil([] { return Cards().IsSkippable(); }, 5));
    EXPECT_EQ(ShownRows(), 1);
}

TEST_F(Reveals, TheBoxEndsItsBurstBeforeTheSkipTextAndClosesAfter) {
    CReceiveItem item;
    item.Set(eKZPMSGReceiveItem::ItemID, std::to_string(kBoxItem));
    item.Set(eKZPMSGReceiveItem::Count, "2");
    Box().SetPopup(item);
    EXPECT_FALSE(IsMusicOn());
    RunFor(0.2);
    // The first press comes while the burst is playing: it removes the effect but leaves the popup
    // open. The same key closes it further down, once the skip text shows.
    PressKey(Key::Escape);
    RunFor(0.1);
    EXPECT_TRUE(Box().GetObject().IsShown()) << "the back key is the exit, and the exit only ends the burst";
    EXPECT_FALSE(Box().m_effectStart->instance);
    RunUntil([] { return Box().IsSkippable(); }, 5);
    PressKey(Key::Escape);
    RunFor(0.1);
    EXPECT_FALSE(Box().GetObject().IsShown());
    EXPECT_TRUE(IsMusicOn());
}

// Closing every popup, as the shop's guide pages do, brings the music back too.
TEST_F(Reveals, TheMusicComesBackHoweverTheBoxIsHidden) {
    CReceiveItemList empty;
    Box().SetPopup(empty);
    EXPECT_FALSE(Box().GetObject().IsShown()) << "an empty list opens nothing";
    CReceiveItem item;
    item.Set(eKZPMSGReceiveItem::ItemID, std::to_string(kBoxItem));
    Box().SetPopup(item);
    RunFor(0.2);
    // Closes the box directly, without the exit button and before the skip text, so the music
    // cannot depend on the usual way out.
    Box().ClosePopup();
    EXPECT_TRUE(IsMusicOn());
}

} // namespace
} // namespace prxm2
