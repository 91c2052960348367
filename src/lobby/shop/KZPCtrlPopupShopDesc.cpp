/*
 * Shows one shop item in detail and buys it. SetPopupShopDesc must come first, since it stores the
 * id and price that OnClickBuy works from. OnClickBuy then checks room for cards and funds on the
 * client, and picks the server request by item type.
 */
#include "lobby/shop/KZPCtrlPopupShopDesc.h"

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/tables/ClubRows.h"
#include "engine/scene/Reflect.h"
#include "lobby/shop/KZPCtrlItemShop.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

constexpr int kSmallIconCategories[] = {5, 7};

int Funds(std::string_view payKey) {
    const KZPClubManager& club = KZPClubManager::inst();
    using enum eKZPMSGClubInfo;
    if (payKey == "GP")
        return club.GetClubINT(GP);
    if (payKey == "SP")
        return club.GetClubINT(SP);
    if (payKey == "TP")
        return club.GetClubINT(TP);
    // An unknown pay key counts as no funds, so such an item gets past the check in OnClickBuy
    // only when its price is 0 or less.
    return 0;
}

} // namespace

void KZPCtrlPopupShopDesc::SetPopupShopDesc(int itemID, int iPrice) {
    OpenPopup(eBackground::Dimmed);
    m_itemID = itemID;
    m_iPrice = iPrice;
    const KZPDataManager& data = KZPDataManager::inst();
    const sDataItem& item = data.m_mapItem.Get(itemID);
    const sDataItemDesc& desc = data.m_mapItemDesc.Get(itemID);
    // Refills and materials are small icons, drawn at half the size of the packs and boxes.
    const bool isSmall = std::ranges::count(kSmallIconCategories, item.iShopCategory) > 0;
    m_sprIcon->GetObject().Show(!isSmall);
    m_sprIconSmall->GetObject().Show(isSmall);
    (isSmall ? m_sprIconSmall : m_sprIcon)->SetSprite(desc.szIconName);
    // Set on each opening, so that a button left disabled by earlier use does not stay that way
    // for the next item.
    m_btnBuy->SetEnabled(true);
    m_lblTitle->SetText(
        KZPColorManager::inst().SetColor(eCLR::item, KZPDataManager::GetString("item", desc.keyName)));
    m_lblDesc->SetText(KZPDataManager::GetString("itemDesc1", desc.keyDesc1));
    KZPCtrlItemShop::ShowPrice(*m_lblPrice, *m_sprPrice, item, iPrice);
}

void KZPCtrlPopupShopDesc::OnClickBuy() {
    const sDataItem& item = KZPDataManager::inst().m_mapItem.Get(m_itemID);
    const KZPClubManager& club = KZPClubManager::inst();
    // The comparison is strict, so a sum equal to PlayerMaxCount still passes: 50 against 50 goes
    // on, 51 is refused. Items of other types skip this check.
    if (item.iType == ItemType::Card && club.GetClubINT(eKZPMSGClubInfo::PlayerCount) + item.P1 >
                                            club.GetClubINT(eKZPMSGClubInfo::PlayerMaxCount))
        return Toasts::Post(KZPDataManager::GetClientMessage("notEnoughSolt"));
    // Compares with the price handed in on opening, not with one read from the item table. Funds
    // equal to the price are enough.
    if (Funds(item.szKeyPay) < m_iPrice)
        return Toasts::Post(KZPDataManager::GetClientMessage("notEnoughCost"));
    // The type decides the request, and a type other than the two named goes to RequestBuyETC. A
    // card purchase is sent with a count of 1.
    KZPWebServer& server = KZPWebServer::inst();
    if (item.iType == ItemType::SP)
        server.RequestBuySP(m_itemID);
    else if (item.iType == ItemType::Card)
        server.RequestBuyPlayer(m_itemID, 1);
    else
        server.RequestBuyETC(m_itemID);
}

ENGINE_COMPONENT(KZPCtrlPopupShopDesc, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_sprIconSmall, m_lblTitle, m_lblDesc, m_lblPrice, m_sprPrice, m_btnBuy);
    ENGINE_HANDLERS(OnClickBuy);
}

} // namespace prxm2
