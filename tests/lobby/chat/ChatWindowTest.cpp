/*
 * Drives the chat window as a player would, by typing, tapping and pressing keys, against a game
 * server that runs within the test. The fixture signs in a new club and opens the window, and each
 * test then looks at the screen, the client's managers or the server's database. Sending takes a
 * while, so UntilQuiet has to come before NewestLine reads what was kept. Incoming lines skip the
 * server: Receive puts them in the window's queue and lets frames pass until they are rows.
 */
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/text/Markup.h"
#include "engine/widgets/TextInput.h"
#include "lobby/chat/KZPChattingManager.h"
#include "lobby/chat/KZPCtrlChat.h"
#include "lobby/chat/KZPCtrlChatEmoticon.h"
#include "lobby/chat/KZPCtrlPopupChatSetting.h"
#include "lobby/chat/KZPCtrlPopupChatting.h"
#include "standins/server/Database.h"
#include "tests/support/GameTest.h"
#include "tests/support/Targets.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

class ChatWindow : public SignedInTest {
protected:
    // The window needs a signed-in club, and its input is waited for because the tests type into
    // it at once. The new club is the "Harbour City" of the expected lines.
    void SetUp() override {
        SignInNewClub();
        KZPChattingManager::inst().OnClickChat();
        UntilShown("PopupChatting/inpChat");
    }

    static KZPCtrlPopupChatting& Window() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupChatting>(eCtrl::PopupChatting);
    }
    static TextInput& Input() { return *Window().m_inpChat; }
    // Finds without requiring, so a missing target is simply false; RequireTarget is for those
    // that have to be there.
    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    static std::string Toast() { return VisibleText(RequireTarget("SystemMsg/lblMessage")); }

    /// Toasts queue, one at a time.
    bool Toasted(const std::string& text) {
        // Waits until this very text is up, so toasts queued before it may pass first.
        return RunUntil([&] { return IsShown("SystemMsg/lblMessage") && Toast() == text; }, 15);
    }

    /// The newest line that the server keeps, as "type:sender>receiver:text".
    std::string NewestLine() {
        // Sorts by the chat ID, so the last line stored wins. A plain line has no receiver and
        // reads like "0:Harbour City>:Hello everyone", with nothing between ">" and ":". The row
        // is used unchecked, so a line must have been stored before.
        std::string line;
        server.Game().Edit([&](server::World& world) {
            const auto row = world.db.FirstRow(
                "SELECT ChatType, SendClubName, ReceiveClubName, ChatMsg FROM chat ORDER BY ChatID DESC LIMIT 1");
            line = row->Text("ChatType") + ":" + row->Text("SendClubName") + ">" +
                   row->Text("ReceiveClubName") + ":" + row->Text("ChatMsg");
        });
        return line;
    }

    // A whisper needs a club that exists on the server, and the lowest ID makes the choice the
    // same in every run.
    std::string ComputerClub() {
        std::string name;
        server.Game().Edit([&](server::World& world) {
            name = world.db.FirstRow("SELECT Name FROM club WHERE is_computer ORDER BY ID LIMIT 1")
                       ->Text("Name");
        });
        return name;
    }

    /// Each line goes to the window's queue as the ticker would put it there.
    void Receive(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines)
            KZPChattingManager::inst().InsertPopupChatList(line, kWhite);
        // The window makes its rows while frames run, so they are not there right after the
        // insert.
        Frames(2);
    }

    static std::vector<std::string> ShownRows() {
        std::vector<std::string> shown;
        for (const auto& row : Window().m_ctrlView->GetGridRoot().ChildList()) {
            // Children named "remove" may still hang in the grid, but they do not count as rows.
            if (row->IsActive() && row->Name() != "remove")
                shown.push_back(StripMarkup(row->Require<KZPCtrlItemChat>().m_lblOutput2->Text()));
        }
        return shown;
    }
};

// The buttons beside the input leave it the focus, whose loss would empty it.
TEST_F(ChatWindow, TheSendAndEmoticonButtonsSendWhatIsTyped) {
    Type("PopupChatting/inpChat", "Hello everyone");
    Tap("PopupChatting/btnSend");
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "0:Harbour City>:Hello everyone");
    EXPECT_EQ(Input().Value(), "");
    // A tap on a button would normally take the focus; here the player can go on typing at once.
    EXPECT_TRUE(Input().HasFocus());

    Type("PopupChatting/inpChat", "Nice goal");
    Tap("PopupChatting/btnEmoticon");
    // Picking an emoticon sends the line by itself, with the code behind the typed text, so there
    // is no tap on the send button.
    Tap("emoticon05");
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "0:Harbour City>:Nice goal@05");
    EXPECT_FALSE(IsShown("ChatEmoticon"));
    // The code is "@" and the number in two digits; a number without an emoticon gives an empty
    // string.
    EXPECT_EQ(Window().m_ctrlChatEmoticon->GetEmoticon(5), "@05");
    EXPECT_EQ(Window().m_ctrlChatEmoticon->GetEmoticon(37), "");
}

// The whole strip is the ticker's button, its text as much as its icon.
TEST_F(ChatWindow, ATapOnTheTickersTextOpensTheWindow) {
    // The window is open from SetUp and has to go first, or its opening could not be seen.
    Window().OnClickExit();
    Frames(2);
    const auto& ticker = KZPCtrlManager::inst().GetCtrl<KZPCtrlChat>(eCtrl::Chat);
    const Vec2 text = CanvasRect(ticker.m_scrollView->GetObject()).Center();
    const std::vector<Object*> under = engine::Input::ObjectsAt(text);
    ASSERT_FALSE(under.empty());
    // The first object at a point is the one that gets the touch, so the text in the strip must
    // not stand before the strip's own button.
    EXPECT_EQ(under.front(), &ticker.GetObject());
    HoldAt(text, 0);
    Frames(2);
    EXPECT_TRUE(Window().GetObject().IsShown());
}

// The buttons and Enter keep the focus, whose loss alone would end a syllable the input method is composing.
TEST_F(ChatWindow, ASyllableBeingComposedGoesWithTheLine) {
    Type("PopupChatting/inpChat", "안녕");
    // The flag marks the syllable as still being composed, so it is shown but not yet part of the
    // input's value.
    GetWindow().Send(TextEvent{"하", true});
    Frames();
    Tap("PopupChatting/btnSend");
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "0:Harbour City>:안녕하");
    // ShownText includes a syllable in composition, so this also proves that none is left over
    // after sending.
    EXPECT_EQ(Input().ShownText(), "");

    GetWindow().Send(TextEvent{"요", true});
    Frames();
    PressKey(Key::Enter);
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "0:Harbour City>:요");

    GetWindow().Send(TextEvent{"네", true});
    Frames();
    Tap("PopupChatting/btnEmoticon");
    Tap("emoticon01");
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "0:Harbour City>:네@01");
}

// An emoticon that does not fit is left out, and never cut into a broken code.
TEST_F(ChatWindow, AFullInputSendsItsTextWithoutAnEmoticonThatDoesNotFit) {
    // With 99 letters typed there is no room for the three characters of "@05", so the text has to
    // go out alone and whole.
    const std::string full(99, 'a');
    Type("PopupChatting/inpChat", full);
    Tap("PopupChatting/btnEmoticon");
    Tap("emoticon05");
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "0:Harbour City>:" + full);

    // The settings take the place of the picker.
    Tap("PopupChatting/btnEmoticon");
    ASSERT_TRUE(IsShown("ChatEmoticon"));
    Tap("PopupChatting/btnSetting");
    EXPECT_FALSE(IsShown("ChatEmoticon"));
}

TEST_F(ChatWindow, AWhisperKeepsItsTargetForTheNextLine) {
    const std::string club = ComputerClub();
    Type("PopupChatting/inpChat", "/w " + club + "  good game");
    PressKey(Key::Enter);
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "1:Harbour City>" + club + ":good game");
    // The input is filled again with the command, the name and the double blank that ends it, so
    // the next words typed go to the same club.
    EXPECT_EQ(Input().Value(), "/w " + club + "  ");

    // Type replaces what is in the input, here the prefix kept from the whisper.
    Type("PopupChatting/inpChat", "/w");
    PressKey(Key::Enter);
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage(73));
    EXPECT_EQ(Input().Value(), "/w") << "kept for mending";

    // The club card's whisper button.
    Window().SetWhisperName("Alpha FC");
    // The name reaches the input only after a frame.
    Frames();
    EXPECT_EQ(Input().Value(), "/w Alpha FC  ");
}

TEST_F(ChatWindow, KoreanAndArabicAreTypedAndPasted) {
    Type("PopupChatting/inpChat", "안녕하세요 ");
    GetWindow().SetClipboard("مرحبا بكم");
    PressKey(Key::V, true);
    EXPECT_EQ(Input().Value(), "안녕하세요 مرحبا بكم");
    Tap("PopupChatting/btnSend");
    UntilQuiet();
    EXPECT_EQ(NewestLine(), "0:Harbour City>:안녕하세요 مرحبا بكم");
}

TEST_F(ChatWindow, WithoutMannerPointsNothingIsSent) {
    // Changed only in the client's copy; the count of calls then shows that the client itself
    // stops the line, before the server could refuse it.
    KZPClubManager::inst().m_cMyClubInfo->Set(eKZPMSGClubInfo::Manner, 0);
    const int before = server.CountCalls(eKZPMessage::SendChat);
    Type("PopupChatting/inpChat", "hello");
    Tap("PopupChatting/btnSend");
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage("notEnoughChatPoint"));
    EXPECT_EQ(server.CountCalls(eKZPMessage::SendChat), before);
    // The text stays, since nothing was sent.
    EXPECT_EQ(Input().Value(), "hello");
}

TEST_F(ChatWindow, TabsAndFiltersChooseTheRows) {
    // One line of each form: a club's line, a whisper with ">" between the names, a line without a
    // nation, and one without a sender.
    Receive({"(KOR)Alpha FC:hi all", "Harbour City>Bravo:see you", "Bravo:psst", "Server restarts soon"});
    auto& filters = KZPDataManager::inst().m_iChatFilter;
    EXPECT_THAT(ShownRows(), testing::ElementsAre("hi all", "see you", "psst", "Server restarts soon"));

    Tap("PopupChatting/btnSetting");
    Tap("PopupChatSetting/chkWhisper");
    Tap("PopupChatSetting/btnClose");
    Frames(2);
    // Entry 1 belongs to whispers, and 0 hides them. Only the line with ">" counts as one here, so
    // "psst" stays.
    EXPECT_EQ(filters[1], 0);
    EXPECT_THAT(ShownRows(), testing::ElementsAre("hi all", "psst", "Server restarts soon"));
    Tap("btnTabWhisper");
    // The whisper tab shows its rows even though the filter hides them from the general tab.
    EXPECT_THAT(ShownRows(), testing::ElementsAre("see you"));
    Tap("btnTabChat");
    EXPECT_THAT(ShownRows(), testing::ElementsAre("hi all", "psst"));
}

// The settings' modal background must not outlive the window, or the back key would stop working everywhere.
TEST_F(ChatWindow, ClosingTheWindowOverItsSettingsClosesThemToo) {
    Tap("PopupChatting/btnSetting");
    Tap("PopupChatting/btnClose");
    Frames(2);
    // Escape brings up the game's own message box only if nothing modal is left to take the key
    // first.
    PressKey(Key::Escape);
    EXPECT_TRUE(KZPCtrlManager::inst().IsActive(eCtrl::PopupMsg));

    KZPChattingManager::inst().OnClickChat();
    UntilShown("PopupChatting/inpChat");
    // The settings must not come back with the window that was closed over them.
    EXPECT_FALSE(IsShown("PopupChatSetting/btnClose"));
}

TEST_F(ChatWindow, TheWindowKeepsTheNewest200Rows) {
    for (int line = 0; line < 201; ++line)
        KZPChattingManager::inst().InsertPopupChatList("(KOR)Alpha FC:line " + std::to_string(line), kWhite);
    Frames(2);
    const std::vector<std::string> rows = ShownRows();
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(rows.front(), "line 1");
    EXPECT_EQ(rows.back(), "line 200");
}

TEST_F(ChatWindow, HostileLinesKeepTheirRowsSmall) {
    Receive({"(KOR)Alpha FC:" + std::string(10000, 'W'), "(KOR)Beta:{0} {1:D2} [FF00 [-][-]",
             "(KOR)Gamma:\xFF\xFE\xC3", std::string(10000, ':')});
    // Looks at every child of the grid, shown or not, so no row may grow with its text.
    for (const auto& row : Window().m_ctrlView->GetGridRoot().ChildList())
        EXPECT_LE(SizeOf(*row).y, 120) << row->Name();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ChatWindow, ABlockedClubIsListedAndFreedInTheSettings) {
    Type("PopupChatting/inpChat", "/c Bravo");
    PressKey(Key::Enter);
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage(37));
    // The block is kept on the client by club name, which is what the settings list and free
    // again.
    EXPECT_THAT(KZPDataManager::inst().m_mapCutout, testing::ElementsAre("Bravo"));

    Tap("PopupChatting/btnSetting");
    // The blocked clubs' rows are named by their place in the list, so the first one is "0".
    EXPECT_EQ(VisibleText(RequireTarget("PopupChatSetting/0/lblTitle")), "Bravo");
    Tap("PopupChatSetting/0/btnRelease");
    EXPECT_THAT(KZPDataManager::inst().m_mapCutout, testing::IsEmpty());
    EXPECT_TRUE(IsShown("PopupChatSetting/blockedList/empty"));
}

TEST_F(ChatWindow, TheModeratorPanelSendsABlockForATypedClub) {
    Type("PopupChatting/inpChat", "/qelvo");
    PressKey(Key::Enter);
    ASSERT_TRUE(IsShown("PopupChatting/admin"));
    // No ID has been typed yet, so the client answers by itself and the server hears nothing.
    Tap("btnBlock24");
    EXPECT_TRUE(Toasted("Target None"));
    // The server carries out a block only for a moderator, and the toast says what it did.
    Type("inpTargetID", "65");
    Tap("btnBlock24");
    // The server has been asked this time, and its refusal is shown because the club is not yet a
    // moderator.
    EXPECT_TRUE(Toasted(KZPDataManager::GetString("serverMsg", 165)));
    // Makes the signed-in club a moderator directly in the database, so the next tap differs from
    // the last only in that right.
    server.Game().Edit([&](server::World& world) {
        world.db.Run("INSERT INTO chat_moderator (ClubID) SELECT ID FROM club WHERE Name = ?",
                     {"Harbour City"});
    });
    Tap("btnBlock24");
    EXPECT_TRUE(Toasted("#65 - Chat Block 24H"));
    UntilQuiet();
    // Three taps but two calls, since the one without a target never left the client.
    EXPECT_EQ(server.CountCalls(eKZPMessage::ChatBlock), 2);
    TakeErrors();
}

TEST_F(ChatWindow, ChoosingAChannelReadsItAfresh) {
    // Any ID other than 0 will do, so that the reset can be seen.
    KZPClubManager::inst().SetLastChatID(40);
    // The list counts from 0 and the channels from 1, so entry 2 is channel 3. The last ID goes
    // back to 0 because it belonged to the channel just left, and the new one is to be read from
    // its start.
    Window().m_ddChannel->Select(2);
    EXPECT_EQ(KZPClubManager::inst().GetChannelID(), 3);
    EXPECT_EQ(KZPClubManager::inst().GetLastChatID(), 0);
    KZPClubManager::inst().SetLastChatID(41);
    Window().m_ddChannel->Select(2);
    EXPECT_EQ(KZPClubManager::inst().GetLastChatID(), 41) << "the same channel again changes nothing";
}

} // namespace
} // namespace prxm2
