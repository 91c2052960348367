/*
 * Takes the server's replies about the shop and hands their records to the shop panel or the
 * coupon popup. A reply that finds its screen closed is still read, but nothing is shown.
 */
#include "lobby/shop/ShopReplies.h"

#include "lobby/shop/KZPCtrlPopupCoupon.h"
#include "lobby/shop/KZPPanelShop.h"
#include "net/KZPWebServer.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

KZPPanelShop* Shop() {
    return KZPPanelManager::inst().GetEnablePanel<KZPPanelShop>(eKZPPanel::Shop);
}

void OnShopList(const Reply& reply) {
    auto cools = reply.Read<CShopFreeCoolList>();
    auto list = reply.Read<CShopList>();
    if (KZPPanelShop* shop = Shop()) {
        // The waits go in before the list, because the rows and the free alarm read them while the
        // list is being set.
        shop->SetFreeCool(std::move(cools));
        // The panel looks for exactly this pointer type, const included, and ignores a list handed
        // over as any other.
        shop->OnReceiveData(std::shared_ptr<const CShopList>(std::move(list)));
    }
}

/// `Bought` is what the reply hands to the shop: a record list, or nothing.
template <typename Bought = void>
void OnBought(const Reply& reply) {
    std::any bought;
    // With void the object stays empty, and the shop finds no list in it.
    if constexpr (!std::is_void_v<Bought>)
        bought = std::shared_ptr<Bought>(reply.Read<Bought>());
    KZPWebServer::inst().RequestMyClubData();
    if (KZPPanelShop* shop = Shop())
        shop->OnSuccessBuy(reply.ResultNumber(), bought);
}

void OnCoupon(const Reply& /*reply*/) {
    if (auto* coupon = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupCoupon>(eCtrl::PopupCoupon))
        coupon->OnSuccessConpon();
}

} // namespace

void AddShopReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(ShopList, OnShopList);
    replies.Add(BuyPlayer, OnBought<CPlayerList>);
    replies.Add(BuySP, OnBought<>);
    replies.Add(BuyETC, OnBought<CReceiveItemList>);
    replies.Add(ReceiveCoupon, OnCoupon);
}

} // namespace prxm2
