/*
 * Checks how chat reaches the ticker, the strip that shows the latest lines. Records enter through
 * KZPGlobal::AddChat, and the ticker takes them up frame by frame, makes rows of them and passes
 * each line on to the queue of the chat window. The last chat ID, kept in the club manager,
 * decides what is new. The chat store and the club manager are shared by the whole process, so the
 * fixture clears the lists before it loads the ticker. The later tests watch the strip's place,
 * wrapping and scrolling.
 */
#include <chrono>

#include "club/KZPClubManager.h"
#include "engine/layout/Layout.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "lobby/chat/KZPChattingManager.h"
#include "lobby/chat/KZPCtrlChat.h"
#include "lobby/chat/KZPCtrlItemChat.h"
#include "tests/support/UiTest.h"
#include "ui/KZPCtrlBackButton.h"

namespace prxm2 {
namespace {

using Chat = eKZPMSGChat;
// Differs from the sender 9 used in Arrive, so the arriving lines count as those of another club.
constexpr int kMe = 7;

class ChatTicker : public UiTest {
protected:
    // The lists would otherwise still hold the lines of an earlier test. The ticker is registered
    // before any test goes to the home screen, since Ticker() dereferences what it finds without a
    // check.
    ChatTicker() {
        KZPClubManager::inst().m_nMyClubID = kMe;
        Store().RemoveAllChatList();
        Store().RemoveAllPopupChatList();
        Register(eCtrl::Chat, Layouts::Load("lobby/chat/chat_bar.xml", Controls().GetObject()));
        AddScreen(eKZPPanel::Home);
    }

    static KZPChattingManager& Store() { return KZPChattingManager::inst(); }
    static KZPCtrlChat& Ticker() { return *Controls().FindCtrl<KZPCtrlChat>(eCtrl::Chat); }

    /// Records of channel 1 from another club, one for each ID and text.
    static void Arrive(const std::vector<std::pair<int, std::string>>& lines) {
        CChatList list;
        for (const auto& [id, text] : lines) {
            auto chat = std::make_shared<CChat>();
            chat->Set(Chat::ChatID, id);
            chat->Set(Chat::ChannelID, 1);
            chat->Set(Chat::ChatType, 0);
            chat->Set(Chat::SendClubID, 9);
            chat->Set(Chat::SendClubName, "Alpha FC");
            chat->Set(Chat::SendClubNation, "KR");
            chat->Set(Chat::SendClubBadge, 0);
            chat->Set(Chat::ChatMsg, text);
            list.rows.push_back(chat);
        }
        // Hands over all records as one batch, so a test that needs separate arrivals calls Arrive
        // again.
        KZPGlobal::AddChat(list);
    }

    /// The texts of the ticker's rows, oldest first.
    static std::vector<std::string> Rows() {
        std::vector<std::string> texts;
        for (const Object* row : Ticker().m_grdOutput->GetObject().Children()) {
            // Inactive children are skipped, so only the rows on show are counted.
            if (row->IsActive())
                texts.push_back(StripMarkup(row->Require<KZPCtrlItemChat>().m_lblOutput2->Text()));
        }
        return texts;
    }

    /// What waits for the chat window, oldest first.
    static std::vector<std::string> Queue() {
        std::vector<std::string> texts;
        // Reading leaves the queue as it is, so lines add up between checks until a test clears
        // it.
        for (const sChat& line : Store().GetPopupChatList())
            texts.push_back(line.szText);
        return texts;
    }

    /// With no server behind it, the ticker's polls go nowhere.
    void TakeThePolls() {
        // Each also holds for an empty list, so no poll at all is fine, while any other error
        // fails the test.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("ChatList needs a login")));
    }

    static std::string Greeting() { return KZPDataManager::GetString("intro", "greeting"); }
};

TEST_F(ChatTicker, TheHistoryShowsInOneFrameThenLiveLinesOneAFrame) {
    // The history waits before the ticker first shows, so that the first frame drains it.
    Arrive({{11, "one"}, {12, "two"}, {13, "three"}});
    GoTo(eKZPPanel::Home);
    // The flag falls once the history has been shown; until then the ticker still counts as
    // waiting for it.
    EXPECT_FALSE(Ticker().bGetPrevChatList);
    EXPECT_THAT(Queue(), testing::ElementsAre("(KR)Alpha FC:one", "(KR)Alpha FC:two", "(KR)Alpha FC:three",
                                              Greeting()));
    // Four lines went to the queue but the strip holds two rows, so only the last of the history
    // and the greeting are left.
    EXPECT_THAT(Rows(), testing::ElementsAre("(KR)Alpha FC three", "<System> " + Greeting()));
    EXPECT_EQ(KZPClubManager::inst().GetLastChatID(), 13);

    // A repeat of the last ID is dropped; the rest come one a frame.
    Store().RemoveAllPopupChatList();
    // The last ID is 13, so the record 13 is not new and "four" comes up in the first frame. The
    // second frame brings "five" and the third "six", each pushing the oldest row out.
    Arrive({{13, "three again"}, {14, "four"}, {15, "five"}, {16, "six"}});
    Frames(1);
    EXPECT_THAT(Queue(), testing::ElementsAre("(KR)Alpha FC:four"));
    Frames(1);
    EXPECT_THAT(Rows(), testing::ElementsAre("(KR)Alpha FC four", "(KR)Alpha FC five"));
    Frames(1);
    EXPECT_THAT(Queue(), testing::ElementsAre("(KR)Alpha FC:four", "(KR)Alpha FC:five", "(KR)Alpha FC:six"));
    EXPECT_THAT(Rows(), testing::ElementsAre("(KR)Alpha FC five", "(KR)Alpha FC six"));
    EXPECT_EQ(KZPClubManager::inst().GetLastChatID(), 16);
    TakeThePolls();
}

TEST_F(ChatTicker, ASenderBlockedInTheStoredListStaysOutOfTheTicker) {
    // Blocks the club, empties the list in memory and reads it again, so that the block can only
    // come from what was stored.
    Data().SetCutout("Alpha FC");
    Data().m_mapCutout.clear();
    Data().ReadCutOut(); // as at start-up
    Arrive({{21, "blocked"}});
    GoTo(eKZPPanel::Home);
    EXPECT_TRUE(Ticker().bGetPrevChatList) << "nothing was shown";
    // The ID moves on although the line is dropped, so a blocked record still counts as read.
    EXPECT_EQ(KZPClubManager::inst().GetLastChatID(), 21);
    EXPECT_THAT(Queue(), testing::IsEmpty());
    TakeThePolls();
}

// The strip keeps its place whatever comes; a long line wraps in its row, and the newest text is in view.
TEST_F(ChatTicker, LongAndHostileLinesWrapInsideTheStrip) {
    GoTo(eKZPPanel::Home);
    // Measured before any of the lines arrives, as the place the strip must keep.
    const Rect strip = CanvasRect(Ticker().GetObject());
    const std::string invalid = "bad \xff\xfe utf8 \xc3";
    const std::string huge = "start " + std::string(10000, 'w') + " end";
    for (const std::string& message :
         {std::string("{0}{"), std::string("[ff0000 broken [-][-]"), invalid, huge, std::string("short")}) {
        // The limit covers inserting the line and two frames of layout, so wrapping 10000 letters
        // must not stall the game.
        const auto began = std::chrono::steady_clock::now();
        Ticker().InsertText("(KR){1}Alpha:" + message, kWhite);
        Frames(2);
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(500)) << message.size();
        EXPECT_EQ(CanvasRect(Ticker().GetObject()), strip) << message.substr(0, 20);
        const Object& newest = *Ticker().m_grdOutput->GetObject().Children().back();
        const Label& label = *newest.Require<KZPCtrlItemChat>().m_lblOutput2;
        // The label must wrap the whole text and not shorten it, or the end of a long line could
        // never be scrolled to.
        EXPECT_FALSE(label.IsCut()) << message.substr(0, 20);
        const Rect view = CanvasRect(Ticker().m_scrollView->GetObject());
        EXPECT_LE(CanvasRect(newest).max.y, view.max.y + 1) << message.substr(0, 20);
        // Only a strip whose rows overflow has to scroll; then the newest row's lower edge must
        // meet that of the view. With less content the check above is enough.
        if (Ticker().m_scrollView->MaxOffset() > 0) {
            EXPECT_NEAR(CanvasRect(newest).max.y, view.max.y, 1) << message.substr(0, 20);
        }
    }
    // Five lines went in, and the strip has still kept to its two rows.
    EXPECT_THAT(Rows(), testing::SizeIs(2));
    TakeThePolls();
}

TEST_F(ChatTicker, TheNewestLineStaysInViewWhereTheStripIsNarrower) {
    // These bars share the top of the screen with the strip, and the back button's title is what
    // takes room from it.
    Register(eCtrl::BackButton, Layouts::Load("ui/top_bar.xml", Controls().GetObject()));
    Register(eCtrl::StateBar, Layouts::Load("lobby/bar/state_bar.xml", Controls().GetObject()));
    AddScreen(eKZPPanel::Mail);
    GoTo(eKZPPanel::Home);
    const float homeWidth = CanvasRect(Ticker().GetObject()).Size().x;
    // Where the strip is narrower, the newest line wraps once more.
    Ticker().InsertText("(KR)Alpha:hello", kWhite);
    Ticker().InsertText(
        "Welcome to the chat. Be kind and have fun, everyone! Good luck in the league this week.", kWhite);
    Frames(2);
    GoTo(eKZPPanel::Mail);
    Frames(2);
    // Changed after the rows were laid out, so the strip has to wrap and scroll again by itself,
    // with no new line to set it off.
    Controls().FindCtrl<KZPCtrlBackButton>(eCtrl::BackButton)->m_lblTitle->SetText("A long title");
    Frames(2);
    // If the strip were no narrower, the check of the newest row would prove nothing, so the test
    // stops here.
    ASSERT_LT(CanvasRect(Ticker().GetObject()).Size().x, homeWidth) << "the mail screen's title takes room";
    const Object& newest = *Ticker().m_grdOutput->GetObject().Children().back();
    EXPECT_NEAR(CanvasRect(newest).max.y, CanvasRect(Ticker().m_scrollView->GetObject()).max.y, 1);
    TakeErrors();
}

} // namespace
} // namespace prxm2
