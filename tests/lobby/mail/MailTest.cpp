/*
 * Plays the mailbox from the server's mail table to the rows, toasts and popups on screen. Send
 * and SetClub write to the in-process server, Open goes from Home to the mailbox, and TapRow
 * presses a button of the mail that holds a given item. The checks then compare the listed items,
 * the calls that the server counted and the arguments it was sent. Call counts run through a whole
 * test, so several tests note one first and compare against it. The memo popups at the end are
 * filled by hand and work without the server.
 */
#include "standins/server/features/Mail.h"
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "lobby/mail/KZPCtrlItemMail.h"
#include "lobby/mail/KZPCtrlItemMemo.h"
#include "lobby/mail/KZPCtrlPopupEMail.h"
#include "lobby/mail/KZPCtrlPopupEMailRead.h"
#include "lobby/mail/KZPCtrlPopupMemo.h"
#include "lobby/mail/KZPPanelMail.h"
#include "lobby/reveals/KZPCtrlPopupCardGet.h"
#include "standins/server/features/Clubs.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using enum eKZPMessage;
using server::MailTitle;

// Item numbers as the mails carry them. The tests find their rows by these, so a test that needs
// to tell two mails apart gives them different items.
constexpr int kGP = 1;
constexpr int kSP = 2;
constexpr int kSPlayerCard = 5002;
constexpr int kGiftBox = 301;
constexpr int kMPRefill = 50004; // 20 MP
constexpr int kCPRefill = 50006; // 10 CP
constexpr int kNotice = 901;

class Mailbox : public SignedInTest {
protected:
    /// The box starts empty: the first day's attendance reward is taken away.
    void SetUp() override {
        // The sign-in has to come first, because it is what brings the reward mail that is deleted
        // next.
        SignedInTest::SetUp();
        server.Game().Edit([](server::World& world) { world.db.Run("DELETE FROM mail", {}); });
    }

    static KZPPanelMail& Screen() { return *KZPPanelManager::inst().GetPanel<KZPPanelMail>(eKZPPanel::Mail); }

    // Adds a mail on the server only; a list already on screen does not show it until it is asked
    // for again. An empty sender selects the call that takes no sender's name.
    void Send(int item, int count, MailTitle title = MailTitle::None, std::string_view sender = "") {
        server.Game().Edit([&](server::World& world) {
            const int club = KZPClubManager::inst().GetClubID();
            if (sender.empty())
                server::SendMail(world, club, title, item, count);
            else
                server::SendMailFrom(world, club, sender, title, item, count);
        });
    }

    // The screen checks limits against the client's copy of the club, so the server's new value is
    // fetched at once. Without the request the checks would still see the old number.
    void SetClub(server::ClubField field, int value) {
        server.Game().Edit([&](server::World& world) {
            server::SetClubField(world, KZPClubManager::inst().GetClubID(), field, value);
        });
        KZPWebServer::inst().RequestMyClubData();
        UntilQuiet();
    }

    // Starts from Home, where btnMail is. A test that opens the mailbox twice has to go back
    // first.
    void Open() {
        TapWhenReady("btnMail");
        UntilShown("Mail");
        Settle();
    }

    // Waits for the replies, then gives the screen 0.3 seconds to redraw its rows and close its
    // popups.
    void Settle() {
        UntilQuiet();
        RunFor(0.3);
    }

    /// The items of the listed mails, in their order.
    static std::vector<int> Listed() {
        std::vector<int> items;
        for (const KZPCtrlItemMail* row : Screen().Rows())
            items.push_back(row->m_itemID);
        return items;
    }

    // The server chooses the mail's ID, so a test looks it up by item. With several mails of one
    // item the first row listed is taken.
    static int MailOf(int item) {
        for (const KZPCtrlItemMail* row : Screen().Rows())
            if (row->m_itemID == item)
                return row->m_iMailID;
        throw DataError("no such mail");
    }

    // Settling afterwards means that a call made by the tap has been answered before the next
    // check.
    void TapRow(int item, std::string_view button) {
        Tap(Format("Mail/{0}/{1}", MailOf(item), button));
        Settle();
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    // A target in quotes is looked up by the text on screen, not by name.
    static bool Says(const std::string& text) { return !FindTargets(Format("\"{0}\"", text)).empty(); }
    // A toast may have to wait its turn, so the text is given up to 10 seconds to appear.
    bool Toasted(const std::string& text) {
        return RunUntil([&] { return Says(text); }, 10);
    }

    /// The arguments of the last such call, as the server reads them.
    std::string Arguments(eKZPMessage message) const {
        // Goes from the newest request backwards and stops at the first with this message number.
        // Data was enciphered by the client and is deciphered here; the result is empty if no such
        // call was made.
        for (auto request = server.Requests().rbegin(); request != server.Requests().rend(); ++request) {
            if (request->form->Find("Message") == std::to_string(static_cast<int>(message)))
                return KZPGlobal::Decrypt(request->form->Find("Data").value_or(""));
        }
        return "";
    }
};

TEST_F(Mailbox, AMailReceivedLeavesTheListAndSaysWhatCame) {
    Send(kGP, 500, MailTitle::FanShopSales);
    Send(kSP, 40);
    // Read before the mail is received, so that the check below sees exactly the 500 added.
    const int gp = KZPClubManager::inst().GetGP();
    Open();
    EXPECT_EQ(Listed(), (std::vector<int>{kSP, kGP})) << "newest first";
    EXPECT_TRUE(Says("Mailbox: 2"));
    EXPECT_TRUE(Says("- Fan Shop sales")) << "the title stands for the sender";

    TapRow(kGP, "btnGet");
    EXPECT_EQ(KZPClubManager::inst().GetGP(), gp + 500);
    EXPECT_EQ(Listed(), std::vector<int>{kSP});
    EXPECT_TRUE(Toasted("500 GP received. (Fan Shop sales)"));
    EXPECT_TRUE(Says("Mailbox: 1"));
    EXPECT_EQ(KZPClubManager::inst().m_cMyAlram->Int(eKZPMSGClubAlarm::Mail), 0) << "seen";
}

// The checks on the device: what is sent at once, what asks first, and what is refused.
TEST_F(Mailbox, RefillsOverTheirMaximumAskFirstAndAFullSquadTakesNoCard) {
    struct Case {
        server::ClubField field;
        int value;
        int item;
        bool asks;
    };
    // Each pair sits on both sides of a limit. 9979 + 20 MP = 9999 goes through and 9980 + 20 =
    // 10000 asks; 90 + 10 CP = 100 goes through and 95 + 10 = 105 asks.
    for (const Case& check : {Case{server::ClubField::MP, 9979, kMPRefill, false},
                              Case{server::ClubField::MP, 9980, kMPRefill, true},
                              Case{server::ClubField::CP, 90, kCPRefill, false},
                              Case{server::ClubField::CP, 95, kCPRefill, true}}) {
        SCOPED_TRACE(check.value);
        SetClub(check.field, check.value);
        Send(check.item, 1);
        Open();
        // Taken anew in each round, because the count goes on from the rounds before.
        const int calls = server.CountCalls(ReceiveMail);
        TapRow(check.item, "btnGet");
        EXPECT_EQ(Says(KZPDataManager::GetPopupMessage("maximumExceed")), check.asks);
        // A mail that asks has sent nothing yet; its one call follows the OK.
        EXPECT_EQ(server.CountCalls(ReceiveMail), calls + (check.asks ? 0 : 1));
        if (check.asks) {
            Tap("PopupMsg/btnOK");
            Settle();
            EXPECT_EQ(server.CountCalls(ReceiveMail), calls + 1) << "its OK receives anyway";
        }
        EXPECT_TRUE(Listed().empty());
        // Back to Home, where the next round's Open finds its button.
        Tap("btnBack");
        Settle();
    }

    // With the maximum set to the present number of players there is no room for even one card.
    SetClub(server::ClubField::PlayerMaxCount,
            KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::PlayerCount));
    Send(kSPlayerCard, 1);
    Open();
    TapRow(kSPlayerCard, "btnGet");
    EXPECT_TRUE(Says(KZPDataManager::GetPopupMessage("notEnoughSlot")));
    // The 4 are the receipts of the four rounds above, one each; the refused card adds none.
    EXPECT_EQ(server.CountCalls(ReceiveMail), 4) << "nothing is sent";
    EXPECT_EQ(Listed(), std::vector<int>{kSPlayerCard});
}

TEST_F(Mailbox, GetAllTakesTheAutomaticMailsAndPassesEveryRefusal) {
    // Listed newest first these are 30 GP, 20 SP, the box and 10 GP. The fault hits the first
    // request, so the 30 GP stay, the next two are received and the box is never asked for.
    Send(kGP, 10);
    Send(kGiftBox, 1); // not received automatically
    Send(kSP, 20);
    Send(kGP, 30);
    Open();
    // A refusal with a result that the screen has no case for must not stop get-all on that mail for ever.
    server.Spoil(ReceiveMail, InProcessServer::Fault::Result(ReceiveMail, 2));
    Tap("btnGetAll");
    // The mails are received by separate requests, so the run gets some time before waiting for
    // quiet.
    RunFor(3);
    Settle();
    EXPECT_EQ(server.CountCalls(ReceiveMail), 3) << "one request a mail";
    EXPECT_EQ(Listed(), (std::vector<int>{kGP, kGiftBox})) << "the mail that was refused, and the box";
    // The button works again once the run is over, even though a mail was refused.
    EXPECT_TRUE(IsTappable("btnGetAll"));
}

TEST_F(Mailbox, ADeleteAsksAndTheListComesBackInOrderZero) {
    Send(kGP, 10);
    Send(kNotice, 1, MailTitle::AssociationRelease, "Beta FC");
    Send(kSP, 20);
    Open();
    // Turns the list to oldest first, which is order 1.
    Tap("btnOrderOld");
    Settle();
    EXPECT_EQ(Listed(), (std::vector<int>{kGP, kNotice, kSP}));
    EXPECT_EQ(KZPDataManager::inst().m_iMailListOrder, 1);

    TapRow(kSP, "btnDel");
    EXPECT_TRUE(Says(Format(KZPDataManager::GetPopupMessage("delete"), "20 SP")));
    Tap("PopupMsg/btnOK");
    Settle();
    EXPECT_TRUE(Toasted("Deleted: 20 SP"));
    // The delete asks for the list with Reverse 0 although the player chose order 1. The rows
    // therefore come newest first while the toggle still marks the oldest-first button.
    EXPECT_THAT(Arguments(MailList), testing::HasSubstr(R"("Reverse":0)"));
    EXPECT_EQ(Listed(), (std::vector<int>{kNotice, kGP})) << "newest first";
    EXPECT_TRUE(Toggle::ActiveIn(KZPPanelMail::kOrderGroup)->Name() == "btnOrderOld") << "the chosen order";

    // A notice is only confirmed, and its OK deletes it without a word.
    TapRow(kNotice, "btnGet");
    EXPECT_TRUE(Says("Beta FC has released you from the association."));
    EXPECT_FALSE(IsShown("PopupMsg/btnCancel"));
    Tap("PopupMsg/btnOK");
    Settle();
    EXPECT_EQ(Listed(), std::vector<int>{kGP});
    EXPECT_FALSE(Says("Deleted: Released from the association"));
}

TEST_F(Mailbox, AMailWithoutTimeLeftCanOnlyBeDeleted) {
    CMailList mails;
    // The time left is never set, and that is what takes the receive button away. The other fields
    // only make the row complete enough to list.
    auto& mail = *mails.rows.emplace_back(std::make_shared<CMail>());
    mail.Set(eKZPMSGMail::ID, 7);
    mail.Set(eKZPMSGMail::ItemID, kGP);
    mail.Set(eKZPMSGMail::ItemCount, 5);
    mail.Set(eKZPMSGMail::SendUserName, "PRXM2");
    // The whole reply is replaced, so the one mail listed is this one, with the ID 7 that the
    // targets below use.
    server.Spoil(MailList, InProcessServer::Fault::Reply(server::Answer().With(mails).ToJson(MailList)));
    Open();
    EXPECT_FALSE(IsShown("Mail/7/btnGet"));
    EXPECT_TRUE(IsTappable("Mail/7/btnDel"));
}

TEST_F(Mailbox, ABoxOpensAndReloadsInTheChosenOrderAndACardIsRevealed) {
    Send(kGiftBox, 1);
    Send(kSPlayerCard, 1);
    Open();
    Tap("btnOrderOld");
    Settle();
    // Noted after the order was changed, since that may ask for the list as well.
    const int lists = server.CountCalls(MailList);
    TapRow(kGiftBox, "btnGet");
    EXPECT_EQ(server.CountCalls(MailList), lists + 1);
    // Unlike a delete, opening a box reloads in the order that the player chose.
    EXPECT_THAT(Arguments(MailList), testing::HasSubstr(R"("Reverse":1)"));
    EXPECT_EQ(Listed(), std::vector<int>{kSPlayerCard});
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    EXPECT_TRUE(controls.IsActive(eCtrl::PopupEventBox3D));
    // Lets the box play its opening before its exit button is tapped.
    RunFor(2);
    Tap("PopupEventBox3D/btnExit");
    Settle();

    const int players = KZPClubManager::inst().m_cMyPlayerList->nCount();
    TapRow(kSPlayerCard, "btnGet");
    EXPECT_EQ(KZPClubManager::inst().m_cMyPlayerList->nCount(), players + 1) << "the whole list came with it";
    // The player just received is the last row of the new list, and the reveal must show that same
    // licence.
    const int licence = KZPClubManager::inst().m_cMyPlayerList->rows.back()->Int(eKZPMSGPlayer::License);
    EXPECT_EQ(controls.GetCtrl<KZPCtrlPopupCardGet>(eCtrl::PopupCardGet).mLicence, licence);
}

// A receipt answered with nothing in it reveals nothing, and takes the row away all the same.
TEST_F(Mailbox, AnEmptyReceiptOpensNothing) {
    Send(kSPlayerCard, 1);
    Open();
    int opened = 0;
    // Puts a counter in place of the link that opens the card reveal. It holds a reference to the
    // local variable, so it must not be called after this test's body ends.
    Screen().links.openCardReveal = [&](std::shared_ptr<CPlayerList>, bool) { ++opened; };
    // The reply is a success with an empty item list and the club as it was, so there is no player
    // that could be revealed.
    server.Spoil(ReceiveMail, InProcessServer::Fault::Reply(server::Answer()
                                                                .With(CReceiveItemList())
                                                                .With(*KZPClubManager::inst().m_cMyClubInfo)
                                                                .ToJson(ReceiveMail)));
    TapRow(kSPlayerCard, "btnGet");
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Listed().empty());
}

// No call carries memos: the popups are handed their records, and sending only checks for text.
TEST_F(Mailbox, TheMemoPopupsShowWhatTheyAreGivenAndSendNothing) {
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    auto& list = controls.GetCtrl<KZPCtrlPopupMemo>(eCtrl::PopupMemoList);
    CMemoList memos;
    // Two memos, so that deleting number 3 can be told from emptying the list.
    for (const auto& [id, sender] : {std::pair{3, "Beta FC"}, std::pair{4, "Gamma United"}}) {
        auto& memo = *memos.rows.emplace_back(std::make_shared<CMemo>());
        memo.Set(eKZPMSGMemo::ID, id);
        memo.Set(eKZPMSGMemo::SendUserName, sender);
        memo.Set(eKZPMSGMemo::RegTime, "2024-05-01 10:00");
    }
    list.SetList(memos);
    RunFor(0.3);
    EXPECT_TRUE(Says("- Gamma United"));
    Tap("PopupMemoList/3/btnDel");
    RunFor(0.3);
    EXPECT_FALSE(Says("- Beta FC"));

    CMemoDetail detail;
    detail.Set(eKZPMSGMemoDetail::ID, 4);
    detail.Set(eKZPMSGMemoDetail::ClubID, 77);
    detail.Set(eKZPMSGMemoDetail::SendUserName, "Gamma United");
    detail.Set(eKZPMSGMemoDetail::Text, "Friendly on Sunday?");
    controls.GetCtrl<KZPCtrlPopupEMailRead>(eCtrl::PopupMemoRead).SetPopup(detail);
    RunFor(0.3);
    EXPECT_TRUE(Says("Friendly on Sunday?"));
    EXPECT_TRUE(Says("Gamma United"));
    // The label takes the sender's club first and then the memo's number: 77 and 4.
    EXPECT_TRUE(Says(Format(KZPDataManager::GetString("label", "memoNumbers"), 77, 4)));
    // Noted before the reply is begun, so that any request made by opening the composer or by its
    // send button would show.
    const size_t requests = server.Requests().size();
    Tap("PopupMemoRead/btnReply");
    RunFor(0.3);
    auto& composer = controls.GetCtrl<KZPCtrlPopupEMail>(eCtrl::PopupMemoSend);
    EXPECT_EQ(composer.m_inpTarget->Value(), "Gamma United");
    EXPECT_FALSE(composer.m_inpTarget->IsEnabled()) << "the recipient is locked";
    // The text is still empty, so the button answers with a toast that asks for content.
    Tap("PopupMemoSend/btnSend");
    EXPECT_TRUE(Toasted(KZPDataManager::GetString("label", "memoContent")));
    EXPECT_EQ(server.Requests().size(), requests);

    Tap("PopupMemoSend/btnClose");
    RunFor(0.3);
    // Opened without a recipient, the same composer must not keep the lock or the name from the
    // reply before.
    composer.SetPopup(-1, "");
    EXPECT_TRUE(composer.m_inpTarget->IsEnabled());
    EXPECT_EQ(composer.m_inpTarget->Value(), "") << "emptied when it closed";
}

} // namespace
} // namespace prxm2
