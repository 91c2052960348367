/*
 * Runs the transfer market screen of a signed-in user, both for bids on other clubs' listings and
 * for sales of the user's own cards. Tests lay down canned replies, open the market through the
 * menu, then tap or call the screen and check the labels, the buttons and the arguments of the
 * last call sent. Replies must be in place before the action that asks for them. The sale tests
 * build on a second fixture that starts on the tab of own cards, where edits to the server's
 * database decide what is listed.
 */
#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/text/Markup.h"
#include "engine/xml/Layouts.h"
#include "growth/market/KZPCtrlExchangeHistory.h"
#include "growth/market/KZPPanelTransferMarket.h"
#include "standins/server/Answer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Records.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using enum eKZPMessage;
using Tab = KZPPanelTransferMarket::eTab;

// What a test varies in a listing. A buyState left out is 0, the state in which the user can still
// bid.
struct Offer {
    int id;
    int price;
    int buyState = 0;
    int licence = 10102;
};

// Stats and potential are the same in each row, so rows differ by what the Offer holds.
CExchangePlayerList Offers(const std::vector<Offer>& offers) {
    CExchangePlayerList list;
    using enum eKZPMSGExchangePlayer;
    for (const Offer& offer : offers)
        AddRow(list, {{ExchangeID, offer.id},
                      {License, offer.licence},
                      {Stats, 40},
                      {Potential, 3},
                      {Price, offer.price},
                      {BuyState, offer.buyState}});
    return list;
}

// The reply pairs the player with the listing's own row. The player's ID is 500 for any offer, so
// listings are told apart by ExchangeID and price.
std::string DetailOf(const Offer& offer) {
    CShortPlayerList players;
    auto& player = *players.rows.emplace_back(std::make_shared<CShortPlayer>());
    player.Set(eKZPMSGShortPlayer::ID, 500);
    player.Set(eKZPMSGShortPlayer::License, offer.licence);
    player.Set(eKZPMSGShortPlayer::Grade, 3);
    player.Set(eKZPMSGShortPlayer::ClubName, "Rivals");
    player.Set(eKZPMSGShortPlayer::Name, "");
    return server::Answer().With(players).With(Offers({offer})).ToJson(ExchangePlayerDetailInfo);
}

std::string InfoOf(int cool, int total, int mine) {
    CExchangeInfo info;
    info.Set(eKZPMSGExchangeInfo::ExchangeCool, cool);
    info.Set(eKZPMSGExchangeInfo::TotalCount, total);
    info.Set(eKZPMSGExchangeInfo::MyCount, mine);
    return server::Answer().With(info).ToJson(ExchangeInfo);
}

class Market : public SignedInTest {
protected:
    static KZPPanelTransferMarket& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelTransferMarket>(eKZPPanel::TransferMarket);
    }

    // Replaces the server's reply to that message. The request does not reach the server, so its
    // world stays as it was and a faked purchase moves no GP there. The delay is what lets a test
    // have a reply land late.
    void Answer(eKZPMessage message, std::string body, double delay = 0) {
        server.Spoil(message, {.delay = delay, .reachesServer = false, .body = std::move(body)});
    }

    // The number of pages travels as the reply's parameter, beside the rows.
    void AnswerPage(const std::vector<Offer>& offers, int pages = 1, double delay = 0) {
        Answer(ExchangePlayerList,
               server::Answer().With(Offers(offers)).WithParam(pages).ToJson(ExchangePlayerList), delay);
    }

    /// Opens the market from the menu on the page given, and waits for its first listing's detail.
    void Open(const std::vector<Offer>& offers, int pages = 1, int mine = 0) {
        Answer(ExchangeInfo, InfoOf(600, 12, mine));
        AnswerPage(offers, pages);
        // An empty page has no first listing, so no detail is asked for and none is laid down.
        if (!offers.empty())
            Answer(ExchangePlayerDetailInfo, DetailOf(offers.front()));
        TapWhenReady("btnMenu");
        TapWhenReady("btnMarket");
        UntilShown("TransferMarket");
        UntilQuiet();
        RunFor(0.2);
    }

    /// The arguments of the last such call, as the server reads them.
    std::string Arguments(eKZPMessage message) const {
        // Searches from the newest request back, so an earlier call of the same kind cannot be
        // mistaken for the last. If there was no such call the result is empty, and a check for a
        // substring then fails.
        for (auto request = server.Requests().rbegin(); request != server.Requests().rend(); ++request) {
            if (request->form->Find("Message") == std::to_string(static_cast<int>(message)))
                return KZPGlobal::Decrypt(request->form->Find("Data").value_or(""));
        }
        return "";
    }

    static std::vector<KZPCtrlCard*> Cards() {
        std::vector<KZPCtrlCard*> cards;
        for (const auto& row : Screen().m_ctrlView->GetGridRoot().ChildList()) {
            // Skips inactive rows, rows removed in this frame that are still children under the
            // name kRemoved, and children that are no card. The pointers hold until the list is
            // next redrawn, which is why tests call this again after a change.
            if (row->IsActive() && row->Name() != KZPGridExtention::kRemoved && row->Get<KZPCtrlCard>())
                cards.push_back(row->Get<KZPCtrlCard>());
        }
        return cards;
    }

    void Sql(const std::string& script) {
        // The edit changes the server's database alone. The client keeps its own copy of the club,
        // so it has to ask for the data again before the screen can show the change.
        server.Game().Edit([&](server::World& world) { world.db.RunScript(script); });
        KZPWebServer::inst().RequestMyClubData();
        UntilQuiet();
        RunFor(0.2);
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }

    /// Taps a row of the market's list.
    void TapCard(const KZPCtrlCard& card) { Tap(Format("TransferMarket/{0}", card.GetObject().Name())); }

    void TapOK() {
        TapWhenReady("PopupMsg/btnOK");
        UntilQuiet();
        RunFor(0.2);
    }
};

TEST_F(Market, ABidStateDecidesWhichButtonShows) {
    Open({{71, 900, 0}, {72, 1500, 1}, {73, 2000, 2}}, 3);
    ASSERT_EQ(Cards().size(), 3U);
    EXPECT_EQ(StripMarkup(Screen().m_lblMaxPage->Text()), "/ 3");
    EXPECT_FALSE(Screen().m_btnPrevTab->IsEnabled()) << "page 1";
    EXPECT_TRUE(Screen().m_btnNextTab->IsEnabled());
    EXPECT_THAT(Arguments(ExchangePlayerDetailInfo), testing::HasSubstr(R"("ExchangeID":71)"));

    struct Case {
        size_t card;
        bool buy, cancel, cancelEnabled;
    };
    // State 0 offers the buy button. States 1 and 2 both show cancel in its place, but it can be
    // pressed in state 2 only.
    for (const auto [card, buy, cancel, cancelEnabled] :
         {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, true, true}}) {
        // From the second card on, the detail's price differs from the one in the list: 1400
        // against 1500, and 1900 against 2000. The bid box must therefore read 1401 and 1901,
        // which proves that it is filled from the detail reply.
        const Offer offer{71 + static_cast<int>(card), 900 + 500 * static_cast<int>(card),
                          static_cast<int>(card)};
        Answer(ExchangePlayerDetailInfo, DetailOf(offer));
        TapCard(*Cards()[card]);
        UntilQuiet();
        RunFor(0.2);
        EXPECT_EQ(Screen().m_btnBuy->IsShown(), buy) << card;
        EXPECT_EQ(Screen().m_btnCancel->IsShown(), cancel) << card;
        if (cancel) {
            EXPECT_EQ(Screen().m_btnCancel->IsEnabled(), cancelEnabled) << card;
        }
        EXPECT_EQ(Screen().m_inpBids->Value(), std::to_string(offer.price + 1)) << card;
        EXPECT_EQ(StripMarkup(Screen().m_lblStatue->Text()),
                  KZPDataManager::GetString("label", Format("bidStatus{0}", card)));
    }
}

// What the box was opened for is what OK sends, even when the page is drawn again behind it.
TEST_F(Market, ABidConfirmedSendsTheListingAndBidThatTheBoxShowed) {
    // With less GP than the bid of 250, the device would refuse it and no box would open.
    ASSERT_GE(KZPClubManager::inst().GetGP(), 250);
    Open({{81, 100}, {82, 200}});
    Type("inpBids", "250");
    Tap("btnBuy"); // the bid typed is taken without Enter
    UntilShown("PopupMsg");

    // A new page, whose first card is another listing, comes in behind the box.
    Answer(ExchangePlayerDetailInfo, DetailOf({91, 5}));
    // Handing the page straight to the screen stands for a reply that arrives while the box is
    // open. The detail of 91 is laid down first because a new page asks for its first listing's
    // detail.
    Screen().OnReceiveExchangePlayerList(Offers({{91, 5}, {92, 6}}), 1);
    RunFor(0.2);
    Answer(ExchangePlayerBuy, server::Answer().ToJson(ExchangePlayerBuy));
    TapOK();
    EXPECT_THAT(Arguments(ExchangePlayerBuy), testing::HasSubstr(R"("ExchangeID":81)"));
    EXPECT_THAT(Arguments(ExchangePlayerBuy), testing::HasSubstr(R"("Price":250)"));
}

TEST_F(Market, ABidIsCheckedBeforeItIsSent) {
    const int gp = KZPClubManager::inst().GetGP();
    // The lowest bid is the price plus one, so the first listing needs 101 and the second needs
    // exactly the user's whole GP.
    Open({{81, 100}, {82, gp - 1}});
    struct Case {
        std::string typed;
        int sent;
    };
    // Too low, zero and empty input are all raised to 101, while 150 is above the minimum and goes
    // through as typed.
    for (const auto& [typed, sent] : {Case{"100", 101}, Case{"0", 101}, Case{"", 101}, Case{"150", 150}}) {
        Screen().m_inpBids->SetValueQuietly(typed);
        EXPECT_EQ(Screen().CheckedBid(), sent) << typed;
    }

    // A bid of all the user's GP goes ahead; one more is refused on the device.
    Answer(ExchangePlayerDetailInfo, DetailOf({82, gp - 1}));
    TapCard(*Cards()[1]);
    UntilQuiet();
    RunFor(0.2);
    Tap("btnBuy");
    UntilShown("PopupMsg");
    // Closing the box by cancel sends nothing, so the count of zero at the end covers both
    // attempts.
    Tap("PopupMsg/btnCancel");
    RunFor(0.3);
    Screen().m_inpBids->SetValueQuietly(std::to_string(gp + 1));
    Tap("btnBuy");
    RunFor(0.3);
    EXPECT_FALSE(IsShown("PopupMsg"));
    EXPECT_EQ(server.CountCalls(ExchangePlayerBuy), 0);
}

// A slow page or detail lands after the user has moved on, and is dropped.
TEST_F(Market, LateRepliesLandOnNothing) {
    Open({{81, 100}, {82, 200}});
    // The reply for the second card takes a second, and the first card is chosen again after a
    // tenth of that. If the late reply were used, the bid box would end at 201 rather than 101.
    Answer(ExchangePlayerDetailInfo, DetailOf({82, 200}), 1);
    TapCard(*Cards()[1]);
    RunFor(0.1);
    // The user goes back to the first card while the second's detail is on its way.
    Answer(ExchangePlayerDetailInfo, DetailOf({81, 100}));
    Screen().m_ctrlView->GetGridRoot().Get<KZPCheckbox>()->SetSelected(&Cards()[0]->GetObject());
    Screen().OnClickCard();
    UntilQuiet();
    RunFor(0.2);
    EXPECT_EQ(Screen().m_inpBids->Value(), "101") << "the first card's";

    AnswerPage({{91, 5}}, 1, 1);
    Screen().OnClickNextPage();
    RunFor(0.1);
    // The tab changes while the page of listings is still on its way. Its row must not turn up
    // among the user's own cards.
    Screen().OnClickTab(static_cast<int>(Tab::MyPlayer));
    UntilQuiet();
    RunFor(0.3);
    ASSERT_FALSE(Cards().empty());
    for (const KZPCtrlCard* card : Cards())
        EXPECT_GE(card->GetIndex(), 0) << "only the user's own cards";
}

TEST_F(Market, AnExchangeCoolOfZeroDoesNotAskEveryFrame) {
    Open({});
    // Several replies with a wait of zero are laid down, so that asking again does not bring back
    // a longer wait and hide a request loop.
    for (int each = 0; each < 10; ++each)
        Answer(ExchangeInfo, InfoOf(0, 3, 0));
    Screen().OnReceiveExchangeInfo(*Reply::Parse(InfoOf(0, 3, 0))->Read<CExchangeInfo>());
    const int before = server.CountCalls(ExchangeInfo);
    RunFor(12);
    // Twelve seconds may bring three requests at most, where one a frame would bring hundreds. At
    // least one is required too, so a screen that stopped asking would also fail.
    EXPECT_LE(server.CountCalls(ExchangeInfo) - before, 3);
    EXPECT_GE(server.CountCalls(ExchangeInfo) - before, 1);
}

TEST_F(Market, ListedCountsTurnRedAtTheirLimits) {
    Open({});
    struct Case {
        int total, mine;
        bool totalRed, mineRed;
    };
    // The limits are 1000 listings in all and 5 of the user's own. One below, at 999 and 4,
    // neither label is red; red is told by a green channel of 0.
    for (const auto [total, mine, totalRed, mineRed] :
         {Case{999, 4, false, false}, Case{1000, 5, true, true}}) {
        Screen().OnReceiveExchangeInfo(*Reply::Parse(InfoOf(600, total, mine))->Read<CExchangeInfo>());
        EXPECT_EQ(Screen().m_lblTotalCount->color.g == 0, totalRed) << total;
        EXPECT_EQ(Screen().m_lblMyCount->color.g == 0, mineRed) << mine;
    }
}

// Begins on the tab of the user's own cards. The market is opened with no listings, so cards found
// later come from the club.
class OwnCards : public Market {
protected:
    void SetUp() override {
        Market::SetUp();
        Open({});
        Tap("btnTab2");
        UntilQuiet();
        RunFor(0.3);
    }

    // The index on a card is the player's place in the club, not its ID, and it can shift when the
    // club's data changes.
    static const CPlayer& PlayerOf(const KZPCtrlCard& card) {
        return *KZPClubManager::inst().GetPlayerbyIndex(card.GetIndex());
    }

    /// Makes that spare card one that the market buys.
    void MakeSellable(int playerID) {
        // Raising all four base abilities means that it does not matter which one counts as the
        // main ability when the exchange row is looked up.
        Sql(Format(
            "UPDATE player SET BaseAttack = 20, BaseDefense = 20, BaseTechnique = 20, BasePhysical = 20 "
            "WHERE ID = {0}",
            playerID));
    }
};

TEST_F(OwnCards, OnlySpareCardsThatNoPresetUsesAreListed) {
    const std::vector<KZPCtrlCard*> cards = Cards();
    ASSERT_GE(cards.size(), 3U);
    for (const KZPCtrlCard* card : cards) {
        EXPECT_EQ(card->GetFixedFormation(), eKZPFormation::Reserve);
        EXPECT_FALSE(card->IsLock());
    }
    // The IDs are copied before the edit, because the refresh inside Sql redraws the list and the
    // old card pointers must not be used after it.
    const int locked = cards[0]->GetID();
    const int training = cards[1]->GetID();
    Sql(Format(
        "UPDATE player SET Locking = 1 WHERE ID = {0}; UPDATE player SET Formation = 999 WHERE ID = {1}",
        locked, training));
    for (const KZPCtrlCard* card : Cards()) {
        EXPECT_NE(card->GetID(), locked);
        EXPECT_NE(card->GetID(), training);
    }
    // The size of the old vector is still valid here. A drop of exactly two shows that the lock
    // and the formation took out those two cards and no others.
    EXPECT_EQ(Cards().size(), cards.size() - 2);
}

// The box keeps the card that it was opened for; after the sale the card before the sold one is chosen.
TEST_F(OwnCards, ACardWithoutAnExchangeRowIsReleasedForSP) {
    // Three cards are needed: the third is sold, the second should be chosen afterwards, and the
    // first is clicked while the box is open.
    ASSERT_GE(Cards().size(), 3U);
    KZPCtrlCard& card = *Cards()[2];
    const int sold = card.GetID();
    const int before = Cards()[1]->GetID();
    // An iStat of 0 marks the lack of an exchange row, and that is what makes this a release for
    // SP instead of a listing for GP.
    ASSERT_EQ(KZPDataManager::inst().GetExchange(KZPGlobal::GetPlayerBaseMainAbility(PlayerOf(card))).iStat,
              0);
    // Five own listings are the limit, which would block a listing but must not block this
    // release.
    Screen().OnReceiveExchangeInfo(*Reply::Parse(InfoOf(600, 12, 5))->Read<CExchangeInfo>());
    TapCard(card);
    RunFor(0.2);
    EXPECT_EQ(StripMarkup(Screen().m_lblSellPrice->Text()), "1,000 SP");
    Tap("btnSell");
    UntilShown("PopupMsg");
    // Moves the choice to the first card behind the open box. Had the box read the current choice
    // on OK, the first card would be sold in place of the third.
    Screen().m_ctrlView->GetGridRoot().Get<KZPCheckbox>()->SetSelected(&Cards()[0]->GetObject());
    Screen().OnClickCard();
    TapOK();
    EXPECT_THAT(Arguments(SellPlayer), testing::HasSubstr(Format(R"("PlayerID":{0})", sold)))
        << "the listing limit is no matter for a release";
    // An index of -1 means that the club no longer holds the player.
    EXPECT_EQ(KZPClubManager::inst().GetPlayerIndexbyPlayerID(sold), -1);
    EXPECT_EQ(Screen().m_ctrlSelected->GetID(), before);
}

TEST_F(OwnCards, AListingHonoursTheLimit) {
    const int listed = Cards()[0]->GetID();
    MakeSellable(listed);
    // The card must still be first after the edit, since the code below takes Cards()[0] for it.
    ASSERT_EQ(Cards()[0]->GetID(), listed) << "now the strongest";
    const KZPCtrlCard& card = *Cards()[0];
    const sDataExchagne& row =
        KZPDataManager::inst().GetExchange(KZPGlobal::GetPlayerBaseMainAbility(PlayerOf(card)));
    ASSERT_NE(row.iStat, 0);
    EXPECT_EQ(StripMarkup(Screen().m_lblSellPrice->Text()), Format("{0:n0} GP", row.iPriceSell));

    // The same tap is tried at both sides of the limit: with 5 listed no box opens, and with 4 it
    // does.
    Screen().OnReceiveExchangeInfo(*Reply::Parse(InfoOf(600, 12, 5))->Read<CExchangeInfo>());
    Tap("btnSell");
    RunFor(0.3);
    EXPECT_FALSE(IsShown("PopupMsg")) << "five listed already";

    Screen().OnReceiveExchangeInfo(*Reply::Parse(InfoOf(600, 12, 4))->Read<CExchangeInfo>());
    Tap("btnSell");
    UntilShown("PopupMsg");
    Answer(ExchangePlayerSell, server::Answer().ToJson(ExchangePlayerSell));
    TapOK();
    EXPECT_THAT(Arguments(ExchangePlayerSell), testing::HasSubstr(Format(R"("PlayerID":{0})", listed)));
    EXPECT_EQ(Screen().m_targetID, 0) << "the first card was listed";
    // The value is 1 after a listing. The mail test below finds 0 once the mail of a deal has been
    // collected.
    EXPECT_EQ(Screen().mailType, 1);
}

TEST_F(Market, ANewLanguageRedrawsTheCardsAndKeepsTheOneChosen) {
    Open({{81, 100}, {82, 200}});
    Answer(ExchangePlayerDetailInfo, DetailOf({82, 200}));
    TapCard(*Cards()[1]);
    UntilQuiet();
    // Copied as text, because the language change redraws the cards and the old label may go with
    // them.
    const std::string english = Cards()[0]->m_lblState->Text();
    PressKey(Key::F4);
    UntilQuiet();
    RunFor(0.3);
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_NE(Cards()[0]->m_lblState->Text(), english);
    EXPECT_EQ(Cards()[0]->m_lblState->Text(), KZPDataManager::GetString("label", "bidStatus0"));
    ASSERT_TRUE(Screen().m_ctrlSelected);
    // The choice is matched by listing ID, since the card objects themselves may be new after the
    // redraw.
    EXPECT_EQ(Screen().m_ctrlSelected->GetID(), 82);
}

// Nothing opens the history of bids yet; it is given a list by hand.
TEST_F(Market, TheHistoryHasARowForEachListingOrAMarker) {
    auto& history = Layouts::Load("growth/market/exchange_history.xml", KZPCtrlManager::inst().GetObject())
                        .Require<KZPCtrlExchangeHistory>();
    history.GetObject().Show();
    RunFor(0.1);
    // The item that rows are made from has to stay hidden, or it would show as an extra row and
    // spoil the count of three.
    EXPECT_FALSE(history.m_pfItem->IsActive());

    history.SetHistory(Offers({{81, 100}, {82, 200}, {83, 300}}));
    RunFor(0.1);
    EXPECT_EQ(history.m_ctrlView->GetVisibleChildCount(), 3);
    // Rows are named by their place in the list, from 0, and not by the listing's ID.
    for (const char* name : {"0", "1", "2"})
        EXPECT_TRUE(history.m_ctrlView->GetListItem(name)) << name;
    EXPECT_FALSE(history.m_trmZeroHistory->IsActive());

    history.SetHistory(Offers({}));
    // No frame is run between the empty list and this check, so the old rows may still be in the
    // grid. The marker has to depend on the rows that remain, not on the raw number of children.
    EXPECT_TRUE(history.m_trmZeroHistory->IsActive()) << "the rows removed in this frame do not count";
}

// A cancelled bid and a listing each bring GP by mail, which the market collects and tells at once.
TEST_F(Market, TheGPMailOfADealIsCollectedAtOnce) {
    Open({{81, 100, 2}});
    Answer(ExchangePlayerBuyCancel, server::Answer().ToJson(ExchangePlayerBuyCancel));
    CMailList mails;
    // Mail 7 comes first but holds item 104, so it must be passed over. Mails 8 and 9 both hold
    // item 1, and 8 is the one to collect.
    for (const auto& [id, item] : {std::pair{7, 104}, std::pair{8, 1}, std::pair{9, 1}}) {
        auto& mail = *mails.rows.emplace_back(std::make_shared<CMail>());
        mail.Set(eKZPMSGMail::ID, id);
        mail.Set(eKZPMSGMail::ItemID, item);
        mail.Set(eKZPMSGMail::Title, "");
        mail.Set(eKZPMSGMail::SendUserName, "");
    }
    Answer(MailList, server::Answer().With(mails).ToJson(MailList));
    CReceiveItemList items;
    items.rows.push_back(std::make_shared<CReceiveItem>());
    items.rows[0]->Set(eKZPMSGReceiveItem::Count, 1500);
    CClubInfo club = *KZPClubManager::inst().m_cMyClubInfo;
    // The reply carries a club with 1500 more GP, which the canned cancel and mail replies would
    // not bring about on the server. The new balance can thus come only from this row.
    club.Set(eKZPMSGClubInfo::GP, KZPClubManager::inst().GetGP() + 1500);
    Answer(ReceiveMail, server::Answer().With(items).With(club).ToJson(ReceiveMail));
    Tap("btnCancel");
    UntilQuiet();
    EXPECT_THAT(Arguments(ReceiveMail), testing::HasSubstr(R"("MailID":8)")) << "the first GP mail";
    // One request for two matching mails shows that a single deal collects a single mail.
    EXPECT_EQ(server.CountCalls(ReceiveMail), 1);
    EXPECT_EQ(Screen().mailType, 0);
    EXPECT_EQ(KZPClubManager::inst().GetGP(), club.Int(eKZPMSGClubInfo::GP)) << "the club that came with it";
    // The amount in the message is the Count of the received item, 1500.
    EXPECT_TRUE(IsShown(Format("\"{0}\"", Format(KZPDataManager::GetClientMessage("returned"), 1500))));
}

} // namespace
} // namespace prxm2
