/*
 * Puts mail into a club's mailbox and checks what listing, receiving and deleting do with it.
 * Mails are written straight into the world, by SendMail or by SQL where a field needs a special
 * value, and are then handled through a user's requests. Receiving uses a mail up and answers with
 * what it gave; a refusal leaves a live mail in place. The last test opens a file with an older
 * mail table in a new server.
 */
#include "standins/server/features/Mail.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Inventory.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"
#include "tests/support/TempFolder.h"

namespace prxm2::server {
namespace {

constexpr int kGP = 1;
constexpr int kSP = 2;
constexpr int kEXPCard = 104;
constexpr int kSPlayerCard = 5002;
constexpr int kGiftBox = 301;
constexpr int kMPRefill = 50004; // 20 MP
constexpr int kAssociationNotice = 901;

class ServerMail : public ServerTest {
protected:
    // Writes to the mailbox without a request, so the user's last reply stays as it was.
    void Send(int itemId, int count, MailTitle title = MailTitle::None) {
        Edit([&](World& world) { SendMail(world, user.clubId, title, itemId, count); });
    }

    // Order 0 lists the newest mail first, order 1 the oldest.
    CMailList Mails(int reverse = 0) {
        user.RequestMailList(reverse);
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CMailList>();
    }

    // Asks for the list, which replaces the last reply, and needs a mailbox that is not empty. As
    // an argument of RequestReceiveMail it runs before that request is sent.
    int NewestMail() { return Mails().First()->Int(eKZPMSGMail::ID); }

    int Club(ClubField field) { return user.Club().Int(field); }
};

TEST_F(ServerMail, TheListGoesNewestFirstInOrderZeroAndDropsExpiredMail) {
    Send(kGP, 5);
    // A mail lives 30 days. After 29 the first one has a day left, while the one sent now has all
    // 30.
    host.AdvanceClock(29 * kDay);
    Send(kSP, 700);
    const CMailList newestFirst = Mails(0);
    ASSERT_EQ(newestFirst.nCount(), 2);
    EXPECT_EQ(newestFirst.First()->Int(eKZPMSGMail::ItemID), kSP);
    EXPECT_EQ(newestFirst.First()->Int(eKZPMSGMail::ItemCount), 700);
    EXPECT_EQ(newestFirst.First()->Int(eKZPMSGMail::RemainTime), 30 * kDay);
    EXPECT_EQ(newestFirst.First()->Int(eKZPMSGMail::ClubID), 0) << "the sender, not the addressee";
    EXPECT_EQ(newestFirst.rows[1]->Int(eKZPMSGMail::RemainTime), kDay);
    EXPECT_EQ(Mails(1).First()->Int(eKZPMSGMail::ItemID), kGP);

    // The ID is taken while the mail is still listed, because the list leaves it out once it has
    // expired.
    const int expiring = Mails(1).First()->Int(eKZPMSGMail::ID);
    // This completes the 30 days exactly: a mail with no time left already counts as expired.
    host.AdvanceClock(kDay);
    EXPECT_EQ(Mails().nCount(), 1);
    user.RequestReceiveMail(expiring);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ReceiveMail_ExpiryTimeOver));
}

TEST_F(ServerMail, ReceivingGivesTheMoneyOnceAndAnswersTheClub) {
    Send(kGP, 25);
    const int gp = Club(ClubField::GP);
    const int mail = NewestMail();
    user.RequestReceiveMail(mail);
    ASSERT_EQ(user.Result(), 0);
    // Param is 0 for money and 1 when the reply brings the player list.
    EXPECT_EQ(user.LastReply().Param(), 0);
    const auto items = user.Read<CReceiveItemList>();
    ASSERT_EQ(items.nCount(), 1);
    EXPECT_EQ(items.First()->Int(eKZPMSGReceiveItem::ItemID), kGP);
    EXPECT_EQ(items.First()->Int(eKZPMSGReceiveItem::Count), 25);
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::GP), gp + 25);

    user.RequestReceiveMail(mail);
    // A mail already received gets the same answer as one that has expired.
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ReceiveMail_ExpiryTimeOver)) << "a repeat gives nothing";
    EXPECT_EQ(user.Read<CReceiveItemList>().nCount(), 0);
    EXPECT_EQ(Club(ClubField::GP), gp + 25);
}

TEST_F(ServerMail, ACardMailGivesACardAndTheWholePlayerList) {
    const int before = user.Players().nCount();
    Send(kSPlayerCard, 1);
    user.RequestReceiveMail(NewestMail());
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), 1);
    const auto card = user.Read<CReceiveItemList>().First();
    // A card has no item ID in the received list; its LicenseID and Grade describe it.
    EXPECT_EQ(card->Int(eKZPMSGReceiveItem::ItemID), 0);
    EXPECT_EQ(card->Int(eKZPMSGReceiveItem::Grade), 5) << "the item makes only grade S";
    const auto players = user.Read<CPlayerList>();
    EXPECT_EQ(players.nCount(), before + 1);
    // The new card comes last in the player list, and the licence ties it to the received entry.
    EXPECT_EQ(players.rows.back()->Int(PlayerField::License), card->Int(eKZPMSGReceiveItem::LicenseID));

    // The club now holds before + 1 players, so this maximum leaves no room for another card.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::PlayerMaxCount, before + 1); });
    Send(kSPlayerCard, 1);
    user.RequestReceiveMail(NewestMail());
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ReceiveMail_PlayerFull));
    EXPECT_EQ(user.LastReply()["ReceiveItemList"].kind, ReplyValue::Kind::Array) << "a refusal lists nothing";
    EXPECT_EQ(Mails().nCount(), 1) << "a refused mail stays";
}

// A transferred player is a card mail that names its licence.
TEST_F(ServerMail, ATransferredPlayerIsTheLicenceThatTheMailNames) {
    // Written by SQL because Send cannot set Param, which holds the licence here.
    Edit([&](World& world) {
        world.db.Run("INSERT INTO mail (ClubID, SendUserName, Title, ItemID, ItemCount, Param, expires_at) "
                     "VALUES (?, 'Beta FC', 0, 902, 1, 10107, ?)",
                     {user.clubId, world.now + kDay});
    });
    user.RequestReceiveMail(NewestMail());
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.LastReply().Param(), 1);
    EXPECT_EQ(user.Read<CReceiveItemList>().First()->Int(eKZPMSGReceiveItem::LicenseID), 10107);
}

// Presents and association notices come from a club, which the mail names.
TEST_F(ServerMail, AMailFromAClubNamesItsSender) {
    Edit([&](World& world) {
        SendMailFrom(world, user.clubId, "Beta FC", MailTitle::AssociationInvite, kAssociationNotice, 1);
    });
    const auto mail = Mails().First();
    EXPECT_EQ(mail->Text(eKZPMSGMail::SendUserName), "Beta FC");
    // The number under which MailTitle::AssociationInvite reaches the client.
    EXPECT_EQ(mail->Int(eKZPMSGMail::Title), 160);
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemID), kAssociationNotice);
}

TEST_F(ServerMail, ItemsBoxesAndRefillsKeepToTheirLimits) {
    Send(kGiftBox, 2);
    user.RequestReceiveMail(NewestMail());
    ASSERT_EQ(user.Result(), 0);
    int drawn = 0;
    // Adds up the counts instead of the rows, so it does not matter whether equal items share a
    // row. Two boxes of three make 6.
    for (const auto& item : user.Read<CReceiveItemList>())
        drawn += item->Int(eKZPMSGReceiveItem::Count);
    EXPECT_EQ(drawn, 6) << "three items a box";

    // One below the limit, so the 2 in the mail would pass it by at least one. The mail is refused
    // as a whole, not received in part.
    Edit([&](World& world) { AddItem(world, user.clubId, kEXPCard, kItemCountLimit - 1); });
    Send(kEXPCard, 2);
    user.RequestReceiveMail(NewestMail());
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ReceiveMail_InventoryFull));

    // 9990 + 20 would be 10010, but the club gets 9999 and the mail still succeeds. Only a club
    // already at 9999 is refused, as the next mail shows.
    Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::MP, 9990); });
    Send(kMPRefill, 1);
    user.RequestReceiveMail(NewestMail());
    ASSERT_EQ(user.Result(), 0) << "the client asks first, then takes the refill up to the limit";
    EXPECT_EQ(user.Read<CClubInfo>().Int(ClubField::MP), 9999);
    Send(kMPRefill, 1);
    user.RequestReceiveMail(NewestMail());
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ReceiveMail_AlreadyMPMax));
}

// Whatever the mailbox cannot give is refused with an empty received list, which the mail screen reads: a
// notice, an item the tables no longer know, goods of the shop, and a card that has left the market.
TEST_F(ServerMail, AMailThatCannotBeReceivedIsRefusedWithAnEmptyList) {
    constexpr int kSquadExpansion = 50001;
    Send(kAssociationNotice, 1);
    Send(kSquadExpansion, 1);
    Edit([&](World& world) {
        world.db.Run("INSERT INTO mail (ClubID, SendUserName, Title, ItemID, ItemCount, expires_at) "
                     "VALUES (?, 'PRXM2', 0, 999, 1, ?)",
                     {user.clubId, world.now + kDay});
        // Names a card, 424242, that the market does not hold. This makes the mail fail although
        // its item, kSPlayerCard, can be received in other tests.
        world.db.Run(
            "INSERT INTO mail (ClubID, SendUserName, Title, ItemID, ItemCount, Param, card, expires_at) "
            "VALUES (?, 'PRXM2', 203, ?, 1, 10107, 424242, ?)",
            {user.clubId, kSPlayerCard, world.now + kDay});
    });
    const int players = user.Players().nCount();
    struct Case {
        int itemId;
        int result;
    };
    // The first three cases are bad requests. The missing card answers like an expired mail.
    for (const Case& each : {Case{kAssociationNotice, Answer::kBadRequest},
                             Case{kSquadExpansion, Answer::kBadRequest}, Case{999, Answer::kBadRequest},
                             Case{kSPlayerCard, ResultOf(Refusal::ReceiveMail_ExpiryTimeOver)}}) {
        int mailId = 0;
        // Each case has an item ID of its own, which is enough to find its mail whatever the order
        // of the list.
        for (const auto& mail : Mails())
            if (mail->Int(eKZPMSGMail::ItemID) == each.itemId)
                mailId = mail->Int(eKZPMSGMail::ID);
        user.RequestReceiveMail(mailId);
        EXPECT_EQ(user.Result(), each.result) << each.itemId;
        EXPECT_EQ(user.LastReply()["ReceiveItemList"].kind, ReplyValue::Kind::Array) << each.itemId;
        EXPECT_EQ(user.Read<CReceiveItemList>().nCount(), 0) << each.itemId;
    }
    EXPECT_EQ(Mails().nCount(), 4) << "refused mails stay";
    // The failed card mail must not leave a player behind either.
    EXPECT_EQ(user.Players().nCount(), players);
}

TEST_F(ServerMail, OnlyTheClubsOwnMailIsReceivedOrDeleted) {
    ServerUser other(host.Game(), "Beta FC");
    Send(kGP, 5);
    const int mail = NewestMail();
    // Another club's mail is answered like one that is gone, so the reply does not tell that it
    // exists.
    other.RequestReceiveMail(mail);
    EXPECT_EQ(other.Result(), ResultOf(Refusal::ReceiveMail_ExpiryTimeOver));
    other.RequestDeleteMail(mail);
    // Deleting reports success even when nothing was deleted. The count on the next line shows
    // that the owner still has the mail.
    EXPECT_EQ(other.Result(), 0);
    EXPECT_EQ(Mails().nCount(), 1);

    user.RequestDeleteMail(mail);
    EXPECT_EQ(user.Result(), 0);
    user.RequestDeleteMail(mail);
    EXPECT_EQ(user.Result(), 0) << "a repeat";
    EXPECT_EQ(Mails().nCount(), 0);
}

// A mailbox that kept its titles as text: the known ones become their numbers, the rest none.
TEST(ServerMailFile, TextTitlesOfAnOlderMailboxBecomeNumbers) {
    engine::TempFolder folder;
    const auto file = folder.Path() / "server.db";
    {
        // The first server creates the file and the club, and the end of the block closes it
        // before the next one opens the file.
        InProcessServer before(file);
        ServerUser user(before.Game(), "Alpha FC");
        before.Game().Edit([&](World& world) {
            // Replaces the mail table with the older layout: Title is text, and there is no card
            // column.
            world.db.RunScript(R"(
                DROP TABLE mail;
                CREATE TABLE mail (
                    ID INTEGER PRIMARY KEY, ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
                    SendUserName TEXT NOT NULL, Title TEXT NOT NULL, ItemID INT NOT NULL, ItemCount INT NOT NULL,
                    Param INT DEFAULT 0, expires_at INT NOT NULL);
                CREATE INDEX mail_by_club ON mail (ClubID))");
            // One title that the conversion knows and one that it does not.
            for (const char* title : {"Returned bid", "gift"})
                world.db.Run("INSERT INTO mail (ClubID, SendUserName, Title, ItemID, ItemCount, expires_at) "
                             "VALUES (?, 'PRXM2', ?, ?, 10, ?)",
                             {user.clubId, title, kGP, world.now + kDay});
        });
    }
    InProcessServer after(file);
    ServerUser user(after.Game(), "Alpha FC");
    // Oldest first, so the rows come in the order in which the titles were inserted.
    user.RequestMailList(1);
    ASSERT_EQ(user.Result(), 0);
    const auto mails = user.Read<CMailList>();
    ASSERT_EQ(mails.nCount(), 2);
    EXPECT_EQ(mails.rows[0]->Int(eKZPMSGMail::Title), static_cast<int>(MailTitle::ReturnedBid));
    EXPECT_EQ(mails.rows[1]->Int(eKZPMSGMail::Title), 0);
    // Receiving shows that a converted mail still works, beyond having the right number as its
    // title.
    user.RequestReceiveMail(mails.rows[0]->Int(eKZPMSGMail::ID));
    EXPECT_EQ(user.Result(), 0);
}

} // namespace
} // namespace prxm2::server
