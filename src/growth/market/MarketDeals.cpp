// The market's deals: bids, their cancelling, listings and releases, and the mail that they bring.

#include <charconv>

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/tables/ClubRows.h"
#include "growth/market/KZPPanelTransferMarket.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

// These two are the values of mailType, which picks the text when a mail's GP has been collected.
constexpr int kReturnedBid = 0;
constexpr int kRevenue = 1;

KZPWebServer& Server() {
    return KZPWebServer::inst();
}

/// An amount of GP in its colour, the unit where the layout's direction puts it.
std::string GPAmount(int amount) {
    // Right to left, the unit goes before the number and the colour tags are written out here;
    // otherwise SetColor adds the colour to the finished text.
    if (KZPDataManager::IsAlignRight())
        return Format("[{1}]GP {0:n0}[-]", amount, KZPColorManager::inst().GetColor(eCLR::GP));
    return KZPColorManager::inst().SetColor(eCLR::GP, Format("{0:n0} GP", amount));
}

/// The digits of a bid, or nothing for text that is no whole number that fits.
std::optional<int> ParseBid(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", "1,200", a leading space and an empty input are
    // refused, as is a number too large for int. "-5" does parse, and CheckedBid rejects it as too
    // low.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

int KZPPanelTransferMarket::CheckedBid() {
    const KZPCtrlCard* card = m_ctrlSelected.Get();
    // Without a selected card the price counts as 0, so the lowest bid is 1.
    const int price = card ? card->m_iBids : 0;
    std::string text = m_inpBids ? m_inpBids->Value() : std::string();
    // A line break left in the input would otherwise make a good number fail to parse.
    std::erase_if(text, [](char each) { return each == '\n' || each == '\r'; });
    const std::optional<int> bid = ParseBid(text);
    // With a price of 500, "700" stays 700, while "500", "450" and "abc" all become 501. The
    // result is written back, so the user sees the bid that will be used.
    const int checked = bid && *bid > price ? *bid : price + 1;
    if (m_inpBids)
        m_inpBids->SetValueQuietly(std::to_string(checked));
    return checked;
}

void KZPPanelTransferMarket::OnClickBids() {
    // Only corrects the input; a bid is sent after OnClickBuy and its confirm box.
    if (m_ctrlSelected)
        CheckedBid();
}

void KZPPanelTransferMarket::Confirm(Deal deal, const std::string& text) {
    // Stored before the box opens, because OnPopupOK acts on m_deal alone. Opening another box
    // replaces the earlier deal.
    m_deal = deal;
    KZPCtrlManager::inst().ActivePopup(deal.handle, &GetObject(), ePopupType::Confirm, text);
}

// The bid typed is checked as if it had been submitted, and the box keeps the listing and the bid.
void KZPPanelTransferMarket::OnClickBuy() {
    if (!m_ctrlSelected || m_eCurTab != eTab::Total)
        return;
    const int bid = CheckedBid();
    // A balance equal to the bid is enough. The server still decides, so this only spares a
    // request that cannot succeed.
    if (KZPClubManager::inst().GetGP() < bid) {
        Toasts::Post(KZPDataManager::GetClientMessage("notEnoughCost"));
        return;
    }
    Confirm({kBid, m_ctrlSelected->GetID(), bid},
            Format("{0}\n- {1}", KZPDataManager::GetPopupMessage("comfirmBid"), GPAmount(bid)));
}

void KZPPanelTransferMarket::OnClickReturned() {
    // Cancelling has no confirm box; the request goes out on the tap.
    if (m_ctrlSelected && m_eCurTab == eTab::Total)
        Server().RequestExchangePlayerBuyCancel(m_ctrlSelected->GetID());
}

void KZPPanelTransferMarket::OnClickSell() {
    const KZPClubManager& club = KZPClubManager::inst();
    // The index is tested again at the tap, as the player list may have changed since the row was
    // built.
    if (!m_ctrlSelected || m_eCurTab != eTab::MyPlayer || m_ctrlSelected->GetIndex() < 0 ||
        m_ctrlSelected->GetIndex() >= club.m_cMyPlayerList->nCount())
        return;
    const CPlayer& player = *club.GetPlayerbyIndex(m_ctrlSelected->GetIndex());
    const sDataExchagne& row =
        KZPDataManager::inst().GetExchange(KZPGlobal::GetPlayerBaseMainAbility(player));
    const std::string question = KZPDataManager::GetPopupMessage("comfirmSellPlayer");
    const bool rightToLeft = KZPDataManager::IsAlignRight();
    // A release takes no place on the market, so it is settled before the listing limit and stays
    // possible with five listings.
    if (row.iStat == 0) {
        const std::string amount = Format(rightToLeft ? "{0}\n{1} -" : "{0}\n- {1}", question,
                                          Format(rightToLeft ? "SP {0:n0}" : "{0:n0} SP", kReleaseSP));
        return Confirm({kRelease, m_ctrlSelected->GetID(), kReleaseSP}, amount);
    }
    // m_curCnt is the count from the last ExchangeInfo; a count of 4 lets a fifth listing through,
    // and 5 stops the next.
    if (m_curCnt >= kListingLimit) {
        Toasts::Post(KZPDataManager::GetClientMessage("sellFailed"));
        return;
    }
    // The minus goes inside the colour, after the amount in right-to-left layouts.
    const std::string amount =
        rightToLeft
            ? Format("[{1}]GP {0:n0}[-] -", row.iPriceSell, KZPColorManager::inst().GetColor(eCLR::GP))
            : KZPColorManager::inst().SetColor(eCLR::GP, Format("- {0:n0} GP", row.iPriceSell));
    // The price here serves the question only: OnPopupOK sends just the card's id for a listing.
    Confirm({kList, m_ctrlSelected->GetID(), row.iPriceSell}, Format("{0}\n{1}", question, amount));
}

void KZPPanelTransferMarket::OnPopupOK(int handle) {
    // Taking the deal out leaves an empty one, so a second OK sends nothing.
    const Deal deal = std::exchange(m_deal, {});
    // The handle must be the one the box was opened with. The empty deal uses -1 because 0 is
    // kBid.
    if (deal.handle != handle || deal.id == 0)
        return;
    switch (handle) {
    case kBid: return Server().RequestExchangePlayerBuy(deal.id, deal.price);
    // The neighbour has to be found now, while the card is still in the list; OnUpdatePanel
    // selects it after the rebuild.
    case kList: m_targetID = TargetBefore(deal.id); return Server().RequestExchangePlayerSell(deal.id);
    case kRelease: m_targetID = TargetBefore(deal.id); return Server().RequestSellPlayer(deal.id);
    default: return;
    }
}

// After a sale the selection moves to the card before the sold one, or to the first card when the sold one
// was the first or second.
int KZPPanelTransferMarket::TargetBefore(int playerID) const {
    // Rows are matched by name, which for an own card is its player id in digits.
    const std::string name = std::to_string(playerID);
    int position = 0;
    const Object* previous = nullptr;
    for (const auto& row : m_ctrlView->GetGridRoot().ChildList()) {
        // Removed rows are skipped, so that position and previous count only cards the user can
        // see.
        if (!row->IsActive() || row->Name() == KZPGridExtention::kRemoved)
            continue;
        // With rows 11, 12 and 13, selling 13 (position 2) returns 12. Selling 12 (position 1) or
        // 11 (position 0) returns 0, which stands for the first card.
        if (row->Name() == name)
            return position >= 2 && previous ? std::stoi(std::string(previous->Name())) : 0;
        previous = row.get();
        ++position;
    }
    return 0;
}

void KZPPanelTransferMarket::OnReceiveExchangePlayerBuy(int result) {
    Toasts::Post(KZPDataManager::GetClientMessage(result == 0 ? "completeBid" : "failedBid"));
    // Asks for the listing's detail again, after a failure too, so the price, the state and the
    // buttons follow the server.
    OnClickCard();
}

void KZPPanelTransferMarket::OnReceiveExchangePlayerReturned(int /*result*/) {
    // Set before the mail is asked for: OnSuccessMail runs two replies later and has only mailType
    // to tell a returned bid from revenue.
    mailType = kReturnedBid;
    Server().RequestMailList(0);
    OnClickCard();
}

void KZPPanelTransferMarket::OnReceiveExchangePlayerSell() {
    mailType = kRevenue;
    Server().RequestMailList(0);
    OnClickCard();
}

void KZPPanelTransferMarket::SetMailList(const CMailList& list) {
    for (const auto& mail : list) {
        // Stops at the first GP mail, so one mail is collected per call; mails with other items
        // are left in the mailbox.
        if (KZPDataManager::inst().GetItem(mail->Int(eKZPMSGMail::ItemID)).iType == ItemType::GP)
            return Server().RequestReceiveMail(mail->Int(eKZPMSGMail::ID));
    }
}

void KZPPanelTransferMarket::OnSuccessMail(int result, bool bGet, const CReceiveItemList& items) {
    // A failed answer, one that is no collection, or one without items shows no toast.
    if (result != 0 || !bGet || items.nCount() == 0)
        return;
    // Only the first item is counted, as the amount named in the toast.
    const int count = items[0]->Int(eKZPMSGReceiveItem::Count);
    const std::string_view key = mailType == kRevenue ? "revenue" : "returned";
    Toasts::Post(Format(KZPDataManager::GetClientMessage(key), count));
}

void AddMarketReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    // The panel is looked up anew for every reply and tested for null, since the screen may be
    // gone by the time an answer comes.
    const auto market = [] {
        return KZPPanelManager::inst().GetPanel<KZPPanelTransferMarket>(eKZPPanel::TransferMarket);
    };
    replies.Add(ExchangeInfo, [market](const Reply& reply) {
        const CExchangeInfo info(reply);
        if (auto* screen = market())
            screen->OnReceiveExchangeInfo(info);
    });
    replies.Add(ExchangePlayerSell, [market](const Reply&) {
        Server().RequestMyClubData();
        // Asked even without a screen. When the screen exists, the answer renews m_curCnt, on
        // which the listing limit depends.
        Server().RequestExchangeInfo();
        if (auto* screen = market())
            screen->OnReceiveExchangePlayerSell();
    });
    replies.Add(ExchangePlayerList, [market](const Reply& reply) {
        const CExchangePlayerList list(reply);
        // The page count travels in the reply's parameter, apart from the listings.
        if (auto* screen = market())
            screen->OnReceiveExchangePlayerList(list, reply.Param());
    });
    replies.Add(ExchangePlayerDetailInfo, [market](const Reply& reply) {
        const CExchangePlayerList listings(reply);
        const CShortPlayerList players(reply);
        if (auto* screen = market())
            screen->OnReceiveExchangePlayerInfo(players, listings);
    });
    // A refused bid is told by the screen alone.
    const auto bidAnswered = [market](const Reply& reply) {
        if (auto* screen = market())
            screen->OnReceiveExchangePlayerBuy(reply.ResultNumber());
    };
    // The first handler serves an accepted bid and reloads the club data before the screen is
    // told; the second serves a refused one, which needs no reload.
    replies.Add(
        ExchangePlayerBuy,
        [bidAnswered](const Reply& reply) {
            Server().RequestMyClubData();
            bidAnswered(reply);
        },
        bidAnswered);
    replies.Add(ExchangePlayerBuyCancel, [market](const Reply&) {
        if (auto* screen = market())
            screen->OnReceiveExchangePlayerReturned(0);
    });
    replies.Add(ExchangePlayerBuyList, [market](const Reply& reply) {
        const CExchangePlayerList list(reply);
        if (auto* screen = market())
            screen->OnReceiveExchangeHistory(list);
    });
}

} // namespace prxm2
