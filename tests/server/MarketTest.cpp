#include <ranges>

#include "net/records/MarketRecords.h"
#include "net/records/SocialRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Market.h"
#include "standins/server/features/Players.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using enum eKZPMSGExchangePlayer;

constexpr int kGP = 1;

class ServerMarket : public ServerTest {
protected:
    ServerMarket() {
        Edit([&](World& world) { SetClubField(world, user.clubId, ClubField::GP, 100'000); });
    }

    CExchangeInfo Info() {
        user.RequestExchangeInfo();
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CExchangeInfo>();
    }

    CExchangePlayerList Page(int page) {
        user.RequestExchangePlayerList(0, 0, 0, 0, page);
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CExchangePlayerList>();
    }

    std::shared_ptr<CExchangePlayer> Listing(int exchangeId) {
        user.RequestExchangePlayerDetailInfo(exchangeId);
        EXPECT_EQ(user.Result(), 0);
        return user.Read<CExchangePlayerList>().First();
    }

    /// A computer's listing that its clubs give up on above that price.
    int ComputerListing(int ceiling) {
        const int exchangeId = Page(1).First()->Int(ExchangeID);
        Edit([&](World& world) {
            world.db.Run("UPDATE market_listing SET ceiling = ? WHERE ExchangeID = ?", {ceiling, exchangeId});
        });
        return exchangeId;
    }

    int GP() { return user.Club().Int(ClubField::GP); }

    std::shared_ptr<CMail> NewestMail() {
        user.RequestMailList(0);
        return user.Read<CMailList>().First();
    }

    void ToPeriodEnd() { host.AdvanceClock(Info().Int(eKZPMSGExchangeInfo::ExchangeCool)); }

    int Reserve() { return user.Players().Find(PlayerField::Formation, kReserveSlot)->Int(PlayerField::ID); }

    /// A new grade-S card of the user's that the Exchange table prices.
    int ListableCard() {
        int card = 0;
        Edit([&](World& world) {
            for (const sDataPlayer& player : world.tables.m_mapPlayer) {
                card = AddPlayer(world, user.clubId, player.iLicenseID, 5);
                if (world.tables.m_mapExchange.contains(BaseMainAbility(world, card)))
                    return;
                world.db.Run("DELETE FROM player WHERE ID = ?", {card});
            }
            FAIL() << "no card has a price";
        });
        return card;
    }
};

TEST_F(ServerMarket, TheComputerStocksPagesThatCountFromOne) {
    const CExchangeInfo info = Info();
    const int cool = info.Int(eKZPMSGExchangeInfo::ExchangeCool);
    EXPECT_GT(cool, 0);
    EXPECT_LE(cool, kTradingPeriod);
    EXPECT_EQ(info.Int(eKZPMSGExchangeInfo::TotalCount), 24);
    EXPECT_EQ(info.Int(eKZPMSGExchangeInfo::MyCount), 0);

    const CExchangePlayerList first = Page(1);
    EXPECT_EQ(user.LastReply().Param(), 2);
    ASSERT_EQ(first.nCount(), 12);
    EXPECT_EQ(Page(0).First()->Int(ExchangeID), first.First()->Int(ExchangeID)) << "before the first page";
    const CExchangePlayerList last = Page(9);
    EXPECT_EQ(last.nCount(), 12) << "past the last page";
    EXPECT_NE(last.First()->Int(ExchangeID), first.First()->Int(ExchangeID));
    for (const auto& row : first) {
        EXPECT_EQ(row->Int(BuyState), 0);
        EXPECT_GE(row->Int(Stats), 26) << "every listing has an Exchange row";
    }

    const auto listing = first.First();
    user.RequestExchangePlayerDetailInfo(listing->Int(ExchangeID));
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(user.Read<CExchangePlayerList>().First()->param, listing->param);
    EXPECT_EQ(user.Read<CShortPlayerList>().First()->Int(eKZPMSGShortPlayer::License), listing->Int(License));
    user.RequestExchangePlayerDetailInfo(0);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerDetailInfo_IsNotExistBuyList));
    user.Call(eKZPMessage::ExchangePlayerList,
              {{"Buy", 1}, {"Index", 0}, {"License", 0}, {"Reverse", 0}, {"Page", 1}});
    EXPECT_EQ(user.Result(), Answer::kBadRequest) << "the screen sends no filter";
}

TEST_F(ServerMarket, ABidHoldsItsGPUntilAComputerClubOutbidsItAndItIsCancelled) {
    const int exchangeId = ComputerListing(1'000'000);
    const int price = Listing(exchangeId)->Int(Price);
    const int gp = GP();

    user.RequestExchangePlayerBuy(exchangeId, price);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuy_LessThanLowestGP));
    user.RequestExchangePlayerBuy(exchangeId, gp + 1);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuy_IsNotEnoughGP));
    user.RequestExchangePlayerBuy(exchangeId, price + 1);
    ASSERT_EQ(user.Result(), 0);
    user.RequestExchangePlayerBuy(exchangeId, price + 1);
    EXPECT_EQ(user.Result(), 0) << "a repeat";
    user.RequestExchangePlayerBuy(exchangeId, price + 50);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuy_AlreadyRegister));
    EXPECT_EQ(GP(), gp - price - 1);
    EXPECT_EQ(Listing(exchangeId)->Int(BuyState), 1);
    EXPECT_EQ(Listing(exchangeId)->Int(Price), price + 1);
    user.RequestExchangePlayerBuyCancel(exchangeId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuyCancel_CanNotCancelHighestPrice));

    host.AdvanceClock(11 * kMinute);
    const auto outbid = Listing(exchangeId);
    EXPECT_EQ(outbid->Int(BuyState), 2);
    EXPECT_GT(outbid->Int(Price), price + 1);
    user.RequestExchangePlayerBuyList();
    EXPECT_EQ(user.Read<CExchangePlayerList>().First()->Int(ExchangeID), exchangeId);

    user.RequestExchangePlayerBuyCancel(exchangeId);
    ASSERT_EQ(user.Result(), 0);
    EXPECT_EQ(Listing(exchangeId)->Int(BuyState), 0);
    const auto mail = NewestMail();
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemID), kGP);
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemCount), price + 1);
    user.RequestExchangePlayerBuyCancel(exchangeId);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerBuyCancel_IsNotExistBuyList));
}

TEST_F(ServerMarket, ThePeriodsEndGivesTheCardToTheHighestBidAndMailsBackTheOthers) {
    const CExchangePlayerList page = Page(1);
    const int won = ComputerListing(0);
    const auto wonLicense = Listing(won)->Int(License);
    const int lost = page.rows[1]->Int(ExchangeID);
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

    ToPeriodEnd();
    host.AdvanceClock(kTradingPeriod);
    const CPlayerList after = user.Players();
    ASSERT_EQ(after.nCount(), players + 1);
    EXPECT_EQ(after.rows.back()->Int(PlayerField::License), wonLicense);
    EXPECT_EQ(after.rows.back()->Int(PlayerField::Formation), kReserveSlot);
    user.RequestExchangePlayerDetailInfo(won);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerDetailInfo_IsNotExistBuyList));
    const auto mail = NewestMail();
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemCount), lostPrice);
    EXPECT_EQ(Info().Int(eKZPMSGExchangeInfo::TotalCount), 24) << "stocked again";
}

TEST_F(ServerMarket, ASpareCardIsListedAndPaidForByMail) {
    const CPlayerList players = user.Players();
    const int starter = players.Find(PlayerField::Formation, 0)->Int(PlayerField::ID);
    user.RequestExchangePlayerSell(starter);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_CanSellReservePlayer));
    user.RequestExchangePlayerSell(Reserve());
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_IsNotMinStats)) << "a beginner is released";
    const int reserve = ListableCard();
    user.RequestChangePlayerLock(reserve, 1);
    user.RequestExchangePlayerSell(reserve);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_CanSellReservePlayer));
    user.RequestChangePlayerLock(reserve, 0);
    ServerUser other(host.Game(), "Beta FC");
    other.RequestExchangePlayerSell(reserve);
    EXPECT_EQ(other.Result(), Answer::kBadRequest);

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
    EXPECT_EQ(mail->Int(eKZPMSGMail::ItemCount), prices.iPriceSell);
    const auto listed = Page(1).First();
    EXPECT_EQ(listed->Int(Stats), ability);
    EXPECT_EQ(listed->Int(Price), prices.iPriceBuy);
}

TEST_F(ServerMarket, FiveListingsAtATimeAndOnlyOfCardsThatTheTableTakes) {
    const int weak = Reserve();
    Edit([&](World& world) {
        world.db.Run(
            "UPDATE player SET BaseAttack = -99, BaseDefense = -99, BaseTechnique = -99 WHERE ID = ?",
            {weak});
    });
    user.RequestExchangePlayerSell(weak);
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_IsNotMinStats));

    std::vector<int> cards;
    for (int card = 0; card < 6; ++card)
        cards.push_back(ListableCard());
    for (const int card : cards | std::views::take(5)) {
        user.RequestExchangePlayerSell(card);
        EXPECT_EQ(user.Result(), 0);
    }
    user.RequestExchangePlayerSell(cards.back());
    EXPECT_EQ(user.Result(), ResultOf(Refusal::ExchangePlayerSell_MySellDayMaxOver));
}

} // namespace
} // namespace prxm2::server
