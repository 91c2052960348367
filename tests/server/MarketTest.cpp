/*
 * Plays a client of an in-process server that trades cards on the exchange, and checks the
 * replies, the club's GP, its squad and its mailbox. The fixture's helpers send a request and read
 * records out of the reply, so each call shows the state of that moment. Where an outcome must be
 * certain, a test writes a listing's ceiling straight into the market_listing table, then moves
 * the clock so that computer clubs outbid or the trading period ends. GP leaves the club when a
 * bid is made and comes back by mail if the bid loses. The last test runs two servers in turn on
 * one database file.
 */
#include <ranges>

#include "net/records/MarketRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Mail.h"
#include "standins/server/features/Market.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"
#include "tests/support/TempFolder.h"

namespace prxm2::server {
namespace {

using enum eKZPMSGExchangePlayer;

// The ItemID of a mail that carries GP, be it a returned bid or the payment for a listed card.
constexpr int kGP = 1;

/// A new grade-S card of the club's that the Exchange table prices.
int AddListableCard(InProcessServer& host, int clubId) {
    // Filled by reference inside the edit, because the lambda's return leaves only the lambda and
    // cannot carry the id out.
    int card = 0;
    // Tries the licences of the player table one by one: each is added as a real card, since its
    // ability can be looked up only once it exists, and the first whose ability has an Exchange
    // row is kept.
    host.Game().Edit([&](World& world) {
        for (const sDataPlayer& player : world.tables.m_mapPlayer) {
            card = AddPlayer(world, clubId, player.iLicenseID, 5);
            if (world.tables.m_mapExchange.contains(BaseMainAbility(world, card)))
                return;
            // A card without a price is removed again, so the club ends up with exactly one more
            // player however many were tried.
            world.db.Run("DELETE FROM player WHERE ID = ?", {card});
        }
        // FAIL returns from a function without a value, which is why it sits in the void lambda.
        // The outer function still runs on and returns the id of the last card tried.
        FAIL() << "no card has a price";
    });
    return card;
}

class ServerMarket : public ServerTest {
protected:
    ServerMarket() {
        // Enough GP for the bids of these tests. It also makes the amounts easy to follow: a bid
        // of 501 leaves 99,499.
        Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::GP, 100'000); });
    }

    CExchangeInfo Info() {
        user.RequestExchangeInfo();
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CExchangeInfo>();
    }

    // The four zeros ask for the plain list; the first test shows that a Buy of 1 is refused as a
    // bad request.
    CExchangePlayerList Page(int page) {
        user.RequestExchangePlayerList(0, 0, 0, 0, page);
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CExchangePlayerList>();
    }

    // Asks the server anew on each call, so Price and BuyState are those after the latest bid or
    // clock step.
    std::shared_ptr<CExchangePlayer> Listing(int exchangeId) {
        user.RequestExchangePlayerDetailInfo(exchangeId);
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CExchangePlayerList>().First();
    }

    /// A computer's listing that its clubs give up on above that price.
    int ComputerListing(int ceiling) {
        // Takes the first row of page 1, so call it before the club lists a card: a fresh listing
        // of the club's own appears there. A ceiling of 0 keeps computer clubs from outbidding,
        // while 1,000,000 leaves them ample room to do so.
        const int exchangeId = Page(1).First()->Int(ExchangeID);
        Edit([&](World& world) {
            world.db.Run("UPDATE market_listing SET ceiling = ? WHERE ExchangeID = ?", {ceiling, exchangeId});
        });
        return exchangeId;
    }

    int GP() { return user.Club().Int(ClubField::GP); }

    // Relies on the mail list starting with the newest mail, so read it before another mail can
    // arrive.
    std::shared_ptr<CMail> NewestMail() {
        user.RequestMailList(0);
        return user.Read<CMailList>().First();
    }

    // ExchangeCool is the time left in the current trading period, so advancing by exactly that
    // much reaches its end.
    void ToPeriodEnd() { host.AdvanceClock(Info().Int(eKZPMSGExchangeInfo::ExchangeCool)); }

    int Reserve() { return user.Players().Find(PlayerField::Formation, kReserveSlot)->Int(PlayerField::ID); }

    int ListableCard() { return AddListableCard(host, user.clubId); }
};

TEST_F(ServerMarket, TheComputerStocksPagesThatCountFromOne) {
    const CExchangeInfo info = Info();
    const int cool = info.Int(eKZPMSGExchangeInfo::ExchangeCool);
    EXPECT_GT(cool, 0);
    EXPECT_LE(cool, kTradingPeriod);
    // Two full pages of 12, which is the page count of 2 that the list's reply carries as its
    // parameter below.
    EXPECT_EQ(info.Int(eKZPMSGExchangeInfo::TotalCount), 24);
    EXPECT_EQ(info.Int(eKZPMSGExchangeInfo::MyCount), 0);

    const CExchangePlayerList first = Page(1);
    EXPECT_EQ(user.LastReply().Param(), 2);
    ASSERT_EQ(first.nCount(), 12);
    // Page numbers outside the range are clamped: 0 shows page 1, and 9 shows page 2, the last
    // one.
    EXPECT_EQ(Page(0).First()->Int(ExchangeID), first.First()->Int(ExchangeID)) << "before the first page";
    const CExchangePlayerList last = Page(9);
    EXPECT_EQ(last.nCount(), 12) << "past the last page";
    EXPECT_NE(last.First()->Int(ExchangeID), first.First()->Int(ExchangeID));
    for (const auto& row : first) {
        // BuyState is 0 without a bid of the user's, 1 while that bid is the highest and 2 once it
        // is outbid.
        EXPECT_EQ(row->Int(BuyState), 0);
        EXPECT_GE(row->Int(Stats), 26) << "every listing has an Exchange row";
    }

    const auto listing = first.First();
    user.RequestExchangePlayerDetailInfo(listing->Int(ExchangeID));
    ASSERT_EQ(user.Result(), 0);
    // The detail reply holds the same row as the list, and next to it the card itself, tied to it
    // by the licence.
    EXPECT_EQ(user.Read<CExchangePlayerList>().First()->param, listing->param);
    EXPECT_EQ(user.Read<CShortPlayerList>().First()->Int(eKZPMSGShortPlayer::License), listing->Int(License));
    user.RequestExchangePlayerDetailInfo(0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerDetailInfo_IsNotExistBuyList));
    // Sent as a raw call to choose the arguments by name. It differs from the helper's request in
    // Buy alone.
    user.Call(eKZPMessage::ExchangePlayerList,
              {{"Buy", 1}, {"Index", 0}, {"License", 0}, {"Reverse", 0}, {"Page", 1}});
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "the screen sends no filter";
}

TEST_F(ServerMarket, ABidHoldsItsGPUntilAComputerClubOutbidsItAndItIsCancelled) {
    const int exchangeId = ComputerListing(1'000'000);
    const int price = Listing(exchangeId)->Int(Price);
    // Read before the first bid, as the base for checking what is held afterwards.
    const int gp = GP();

    // A bid must exceed the current price, so the price itself is too low and price + 1 is the
    // least that is taken.
    user.RequestExchangePlayerBuy(exchangeId, price);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuy_LessThanLowestGP));
    user.RequestExchangePlayerBuy(exchangeId, gp + 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuy_IsNotEnoughGP));
    user.RequestExchangePlayerBuy(exchangeId, price + 1);
    ASSERT_EQ(user.Result(), 0);
    // The same amount again is answered with success but not charged twice, so a client may resend
    // a request whose reply it lost. A different amount from the highest bidder is refused.
    user.RequestExchangePlayerBuy(exchangeId, price + 1);
    EXPECT_EQ(user.Result(), 0) << "a repeat";
    user.RequestExchangePlayerBuy(exchangeId, price + 50);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuy_AlreadyRegister));
    // Just one bid is held: at a price of 500 the club pays 501 once, and neither the repeat nor
    // the refused 550 adds to it.
    EXPECT_EQ(GP(), gp - price - 1);
    EXPECT_EQ(Listing(exchangeId)->Int(BuyState), 1);
    EXPECT_EQ(Listing(exchangeId)->Int(Price), price + 1);
    // The highest bid is binding; it can be taken back only after somebody has outbid it.
    user.RequestExchangePlayerBuyCancel(exchangeId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuyCancel_CanNotCancelHighestPrice));

    // Eleven minutes are enough for a computer club to bid, given the high ceiling.
    host.AdvanceClock(11 * kMinute);
    const auto outbid = Listing(exchangeId);
    EXPECT_EQ(outbid->Int(BuyState), 2);
    EXPECT_GT(outbid->Int(Price), price + 1);
    user.RequestExchangePlayerBuyList();
    EXPECT_EQ(user.Read<CExchangePlayerList>().First()->Int(ExchangeID), exchangeId);

    // An outbid user's GP stays held until the bid is cancelled or the listing settles. Cancelling
    // sends the full price + 1 back by mail rather than straight to the club.
    user.RequestExchangePlayerBuyCancel(exchangeId);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Listing(exchangeId)->Int(BuyState), 0);
    const auto mail = NewestMail();
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemID), kGP);
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemCount), price + 1);
    EXPECT_EQ(mail->Int(eKZPMSGMail::Title), static_cast<int>(MailTitle::ReturnedBid));
    user.RequestExchangePlayerBuyCancel(exchangeId);
    EXPECT_EQ(user.Result(), 0) << "a repeat";
    // The same mail ID proves that the repeated cancel sent no second refund.
    EXPECT_EQ(NewestMail()->Int(eKZPMSGMail::ID), mail->Int(eKZPMSGMail::ID)) << "the bid comes back once";
    // The second row of page 1 is a listing without a bid of the user's, which separates this
    // refusal from the harmless repeat above.
    user.RequestExchangePlayerBuyCancel(Page(1).rows[1]->Int(ExchangeID));
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuyCancel_IsNotExistBuyList)) << "never bid for";
}

TEST_F(ServerMarket, ThePeriodsEndGivesTheCardToTheHighestBidAndMailsBackTheOthers) {
    // Fetched first so that rows[1] is a different listing from the one ComputerListing takes,
    // which is the first row.
    const CExchangePlayerList page = Page(1);
    const int won = ComputerListing(0);
    const auto wonLicense = Listing(won)->Int(License);
    const int lost = page.rows[1]->Int(ExchangeID);
    // Kept now, because the listing's price moves on once a computer club outbids, while the
    // refund must equal what the user paid.
    const int lostPrice = Listing(lost)->Int(Price) + 1;
    Edit([&](World& world) {
        world.db.Run("UPDATE market_listing SET ceiling = 1000000 WHERE ExchangeID = ?", {lost});
    });
    user.RequestExchangePlayerBuy(won, Listing(won)->Int(Price) + 1);
    user.RequestExchangePlayerBuy(lost, lostPrice);
    host.AdvanceClock(11 * kMinute);
    EXPECT_EQ(Listing(won)->Int(BuyState), 1) << "past the computer's price";
    EXPECT_EQ(Listing(lost)->Int(BuyState), 2);
    const int players = user.Players().nCount();

    // Passes the end of the current period and then one whole period more before the result is
    // read.
    ToPeriodEnd();
    host.AdvanceClock(kTradingPeriod);
    const CPlayerList after = user.Players();
    // One player more, not two: the won card joins as the last row, in the reserve, and the lost
    // bid brings only its GP.
    ASSERT_EQ(after.nCount(), players + 1);
    EXPECT_EQ(after.rows.back()->Int(PlayerField::License), wonLicense);
    EXPECT_EQ(after.rows.back()->Int(PlayerField::Formation), kReserveSlot);
    user.RequestExchangePlayerDetailInfo(won);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerDetailInfo_IsNotExistBuyList));
    const auto mail = NewestMail();
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemCount), lostPrice);
    EXPECT_EQ(Info().Int(eKZPMSGExchangeInfo::TotalCount), 24) << "stocked again";
}

TEST_F(ServerMarket, ACardWonByAFullClubWaitsInTheMailboxAsItself) {
    const int won = ComputerListing(0);
    // The card's id is read while the listing still exists, to prove later that the mailbox hands
    // over this very card and not a new one of the same licence.
    const int card = [&] {
        int id = 0;
        Edit([&](World& world) {
            id = world.db.Int("SELECT card FROM market_listing WHERE ExchangeID = ?", {won});
        });
        return id;
    }();
    user.RequestExchangePlayerBuy(won, Listing(won)->Int(Price) + 1);
    ASSERT_EQ(user.Result(), 0);
    const int players = user.Players().nCount();
    // Sets the squad limit relative to the size at bidding time: with 20 players, a room of 0
    // means a limit of 20 and a room of 1 means 21.
    const auto setRoom = [&](int room) {
        Edit([&](World& world) {
            SetClubField(world, user.clubId, ClubField::PlayerMaxCount, players + room);
        });
    };
    // Must come before the period ends, so that the win finds the squad full and goes to the
    // mailbox.
    setRoom(0);
    ToPeriodEnd();
    EXPECT_EQ(user.Players().nCount(), players) << "no room";
    const auto mail = NewestMail();
    EXPECT_EQ(mail->Int(eKZPMSGMail::Title), static_cast<int>(MailTitle::WonCard));
    // The last three digits tell the kind of item and the thousands the card's grade: a card of
    // grade 5 is item 5002.
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemID) % 1000, 2) << "a player card";
    user.RequestReceiveMail(mail->Int(eKZPMSGMail::ID));
    // The refusal does not use up the mail, which is received below once there is room.
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ReceiveMail_PlayerFull));

    setRoom(1);
    user.RequestReceiveMail(mail->Int(eKZPMSGMail::ID));
    ASSERT_EQ(user.Result(), 0);
    const auto received = user.Read<CReceiveItemList>().First();
    const auto player = user.Players().GetPlayer(card);
    ASSERT_TRUE(player) << "the very card that was won";
    EXPECT_EQ(player->Int(PlayerField::License), mail->Int(eKZPMSGMail::Param));
    EXPECT_EQ(player->Int(PlayerField::Formation), kReserveSlot);
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemID), 1000 * player->Int(PlayerField::Grade) + 2);
    EXPECT_EQ(received->Int(eKZPMSGReceiveItem::LicenseID), player->Int(PlayerField::License));
    EXPECT_EQ(received->Int(eKZPMSGReceiveItem::Attack), player->Int(PlayerField::BaseAttack));
    user.RequestReceiveMail(mail->Int(eKZPMSGMail::ID));
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ReceiveMail_ExpiryTimeOver)) << "once";
}

TEST_F(ServerMarket, ASpareCardIsListedAndPaidForByMail) {
    const CPlayerList players = user.Players();
    // Formation 0 is a place in the squad, and only reserve players may be listed.
    const int starter = players.Find(PlayerField::Formation, 0)->Int(PlayerField::ID);
    user.RequestExchangePlayerSell(starter);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_CanSellReservePlayer));
    user.RequestExchangePlayerSell(Reserve());
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_IsNotMinStats)) << "a beginner is released";
    const int reserve = ListableCard();
    // A locked card is refused with the same code as a squad player, so it is unlocked again
    // before the real sale.
    user.RequestChangePlayerLock(reserve, 1);
    user.RequestExchangePlayerSell(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_CanSellReservePlayer));
    user.RequestChangePlayerLock(reserve, 0);
    // A second club on the same server. A card that is not its own is a bad request, not one of
    // the game's refusals.
    ServerUser other(host.Game(), "Beta FC");
    other.RequestExchangePlayerSell(reserve);
    EXPECT_EQ(other.Result(), Answer::kBadRequest);

    // Ability and prices are looked up before the sale, while the card is still in the club.
    int ability = 0;
    sDataExchagne prices;
    Edit([&](World& world) {
        ability = BaseMainAbility(world, reserve);
        prices = world.tables.GetExchange(ability);
    });
    user.RequestExchangePlayerSell(reserve);
    ASSERT_EQ(user.Result(), 0);
    user.RequestExchangePlayerSell(reserve);
    EXPECT_EQ(user.Result(), 0) << "a repeat";
    EXPECT_EQ(Info().Int(eKZPMSGExchangeInfo::MyCount), 1);
    EXPECT_FALSE(user.Players().GetPlayer(reserve));
    const auto mail = NewestMail();
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemID), kGP);
    // The seller gets iPriceSell as soon as the card is listed, without waiting for a buyer;
    // bidders start from iPriceBuy.
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemCount), prices.iPriceSell);
    const auto listed = Page(1).First();
    EXPECT_EQ(listed->Int(Stats), ability);
    EXPECT_EQ(listed->Int(Price), prices.iPriceBuy);
}

TEST_F(ServerMarket, FiveListingsAtATimeAndOnlyOfCardsThatTheTableTakes) {
    const int weak = Reserve();
    // Pushes the three base abilities so far down that the card's ability has no row in the
    // Exchange table.
    Edit([&](World& world) {
        world.db.Run(
            "UPDATE player SET BaseAttack = -99, BaseDefense = -99, BaseTechnique = -99 WHERE ID = ?",
            {weak});
    });
    user.RequestExchangePlayerSell(weak);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_IsNotMinStats));

    std::vector<int> cards;
    // All six are priced cards, so the sixth can fail only because of the number of listings.
    for (int card = 0; card < 6; ++card)
        cards.push_back(ListableCard());
    for (const int card : cards | std::views::take(5)) {
        user.RequestExchangePlayerSell(card);
        EXPECT_EQ(user.Result(), 0);
    }
    user.RequestExchangePlayerSell(cards.back());
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_MySellDayMaxOver));
}

TEST(ServerMarketFile, ListingsAndBidsSurviveARestartAndSettleAfterIt) {
    // Declared before the servers, so the folder is destroyed after them and the database file
    // outlives both.
    engine::TempFolder folder;
    const auto file = folder.Path() / "server.db";
    int bidOn = 0;
    int bidOnLicense = 0;
    int listed = 0;
    {
        // The block ends this server before the second one opens the same file.
        InProcessServer before(file);
        ServerUser player(before.Game(), "Beta FC");
        listed = AddListableCard(before, player.clubId);
        player.RequestExchangePlayerSell(listed);
        ASSERT_EQ(player.Result(), 0);
        // Page 2 avoids the card just listed, which would stand first on page 1; the user is to
        // bid on a computer's card.
        player.RequestExchangePlayerList(0, 0, 0, 0, 2);
        bidOn = player.Read<CExchangePlayerList>().First()->Int(ExchangeID);
        bidOnLicense = player.Read<CExchangePlayerList>().First()->Int(License);
        before.Game().Edit([&](World& world) {
            // With a ceiling of 0 no computer club outbids, so the bid is sure to win after the
            // restart.
            world.db.Run("UPDATE market_listing SET ceiling = 0 WHERE ExchangeID = ?", {bidOn});
            SetClubField(world, player.clubId, ClubField::GP, 10'000);
        });
        player.RequestExchangePlayerBuy(bidOn, 9'000);
        ASSERT_EQ(player.Result(), 0);
    }
    InProcessServer after(file);
    // The same name leads back to the same club, as the kept listing and bid show.
    ServerUser player(after.Game(), "Beta FC");
    player.RequestExchangeInfo();
    EXPECT_EQ(player.Read<CExchangeInfo>().Int(eKZPMSGExchangeInfo::MyCount), 1);
    player.RequestExchangePlayerDetailInfo(bidOn);
    EXPECT_EQ(player.Read<CExchangePlayerList>().First()->Int(BuyState), 1);

    // Long enough for both the club's own listing and the one it bid on to have settled.
    after.AdvanceClock(kTradingPeriod + kShortestListing);
    player.RequestExchangeInfo();
    EXPECT_EQ(player.Read<CExchangeInfo>().Int(eKZPMSGExchangeInfo::MyCount), 0) << "nobody bid for it";
    const CPlayerList players = player.Players();
    // An unsold card does not return to the club, which was paid when it listed it.
    EXPECT_FALSE(players.GetPlayer(listed));
    EXPECT_EQ(players.rows.back()->Int(PlayerField::License), bidOnLicense);
    // 10,000 less the bid of 9,000 taken before the restart; winning costs nothing further.
    EXPECT_EQ(player.Club().Int(ClubField::GP), 1'000);
}

} // namespace
} // namespace prxm2::server
