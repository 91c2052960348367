/*
 * Fills and runs the shop screen. Opening it asks the server for the shop list, and each list that
 * arrives is laid out by a routine into one keyed list per tab. A purchase click finds the item's
 * record in the last list, remembers its ID in m_iSelectedItemID and leads either to a reward ad
 * or to the description popup. The reply comes back through OnSuccessBuy, which relies on that
 * remembered ID to count the purchase and to choose the reveal, toast or question that follows. A
 * yes to the question goes on through the mail list to receiving the refill.
 */
#include "lobby/shop/KZPPanelShop.h"

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/tables/ClubRows.h"
#include "engine/base/Strings.h"
#include "engine/scene/Reflect.h"
#include "growth/kit/KZPCtrlItemUniform.h"
#include "live/preview/KZPCtrlPreviewPlayer.h"
#include "lobby/reveals/KZPCtrlPopupCardGet.h"
#include "lobby/reveals/KZPCtrlPopupEventBox.h"
#include "lobby/shop/KZPAdsManager.h"
#include "lobby/shop/KZPCtrlItemShop.h"
#include "lobby/shop/KZPCtrlPopupShopDesc.h"
#include "net/KZPWebServer.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using eTemplate = KZPPanelShop::eTemplate;

// Kits 1 to 32 are looked up among the club's owned flags; a kit outside that range counts as not
// owned.
constexpr int kSoldKits = 32;
// The question is asked while the club's MP is at or below this: at 20 it appears, at 21 it does
// not. The CP limit works alike.
constexpr int kUseMPAtMost = 20;
constexpr int kUseCPAtMost = 40;
constexpr int kUseMP = 0; // the handles of the immediate-use question
constexpr int kUseCP = 1;
constexpr std::string_view kFree = "FREE";

/// The row template of each shop category; tab 0 always uses the package template.
constexpr eTemplate kTemplates[KZPPanelShop::kTabs] = {
    eTemplate::Package, eTemplate::Package, eTemplate::Box,     eTemplate::Player,
    eTemplate::Box,     eTemplate::Normal,  eTemplate::Uniform, eTemplate::Normal};

// Categories come from the item table and from guides, so they are checked here before they index
// m_ctrlView or kTemplates.
bool IsTab(int tab) {
    return tab >= 0 && tab < KZPPanelShop::kTabs;
}

std::string ItemName(int itemID) {
    return KZPDataManager::GetString("item", std::to_string(itemID));
}

void ToastPurchase(eCLR colour, int itemID) {
    Toasts::Post(Format(KZPDataManager::GetClientMessage("purchase"),
                        KZPColorManager::inst().SetColor(colour, ItemName(itemID))));
}

// P1 is added to the squad's count as the number of new players. Filling the squad exactly is
// allowed: 28 players and a P1 of 2 pass against a maximum of 30, a P1 of 3 does not.
bool HasRoomFor(const sDataItem& item) {
    const KZPClubManager& club = KZPClubManager::inst();
    return club.GetClubINT(eKZPMSGClubInfo::PlayerCount) + item.P1 <=
           club.GetClubINT(eKZPMSGClubInfo::PlayerMaxCount);
}

// The cast matches the exact type, const included: a shared_ptr<const CShopList> is not found as a
// shared_ptr<CShopList>. An empty object or another type gives null rather than an exception.
template <typename T>
std::shared_ptr<T> Held(const std::any& object) {
    const auto* held = std::any_cast<std::shared_ptr<T>>(&object);
    return held ? *held : nullptr;
}

} // namespace

void KZPPanelShop::OnCreate() {
    KZPPanel::OnCreate();
    // The models and row patterns are templates, so they are kept out of sight; AddRow shows a row
    // itself once it is filled.
    for (const auto& model : m_prefabRoot->ChildList())
        model->Hide();
    for (const Ref<Object>& pattern : m_pfItem)
        pattern->Hide();
}

// Clearing the guide flag makes the next plain opening start on the hot tab. The last list stays
// in m_cShopList, but its rows are gone until a new list is set.
void KZPPanelShop::OnHide() {
    m_bIsGuide = false;
    for (const Ref<KZPCtrlList>& list : m_ctrlView)
        list->DeleteAllItem();
}

void KZPPanelShop::OnUpdatePanel() {
    if (!bInitPanel()) {
        // The club has changed: a kit bought is owned now.
        if (m_iCurTab == kKitTab)
            OnClickUniformItem(m_curUniformID);
        return;
    }
    // The reply fills the rows later, so the tab chosen below may still be empty; OnSetList opens
    // m_iCurTab again once the rows are there.
    KZPWebServer::inst().RequestShopList();
    const int tab = m_bIsGuide ? m_iCurTab : kHotTab;
    OnClickTab(tab);
    SetToggle(kTabGroup, tab);
    // Zero means that no kit is chosen, so the kit tab takes the first one listed when the new
    // list has arrived.
    m_curUniformID = 0;
}

// The flag and the tab are set before the panel is switched, because OnUpdatePanel reads both to
// choose its opening tab. A category without a tab, such as 8, leads to the hot tab.
void KZPPanelShop::SetGuideEnter(int iCategory) {
    m_bIsGuide = true;
    m_iCurTab = IsTab(iCategory) ? iCategory : kHotTab;
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Shop);
}

void KZPPanelShop::OnReceiveData(const std::any& data) {
    const auto list = Held<const CShopList>(data);
    if (!list || !GetObject().IsActive())
        return;
    // A filling still under way for an older list is stopped, so that two lists never write the
    // same rows in turn.
    StopRoutines("OnSetList");
    StartRoutine(OnSetList(list), "OnSetList");
}

// The list is taken by value, so the routine holds a share of it for as long as it runs.
Routine KZPPanelShop::OnSetList(std::shared_ptr<const CShopList> list) {
    m_cShopList = list;
    // Rows are kept and redrawn in place; only hiding the screen removes them.
    for (const Ref<KZPCtrlList>& view : m_ctrlView)
        view->GetObject().Show();
    const KZPDataManager& data = KZPDataManager::inst();
    for (const auto& shop : *list) {
        const sDataItem* item = data.m_mapItem.Find(shop->Int(eKZPMSGShop::ItemID));
        // A category that has no tab would read past the lists.
        if (!item || !IsTab(item->iShopCategory))
            continue;
        AddRow(*shop, item->iShopCategory, kTemplates[item->iShopCategory]);
        // A hot item gets a second row in tab 0: one of category 3 has a Player row in tab 3 and a
        // Package row here. An item whose own category is 0 already has its row there.
        if (data.m_mapItemDesc.Get(item->iID).isHotTab && item->iShopCategory != kHotTab)
            AddRow(*shop, kHotTab, eTemplate::Package);
    }
    for (const Ref<KZPCtrlList>& view : m_ctrlView)
        view->EndAdd();
    // Opening the current tab again hides the other lists, which were all shown for the filling,
    // and picks a kit if the kit tab is open.
    OnClickTab(m_iCurTab);
    // The alarm needs one entry with no wait left: waits of 0 and 3600 show it, 3600 alone does
    // not.
    bool hasFree = false;
    if (m_cShopFreeCoolList)
        hasFree = std::ranges::any_of(*m_cShopFreeCoolList, [](const auto& cool) {
            return cool->Int(eKZPMSGShopFreeCool::ItemCool) == 0;
        });
    m_objFreeAlarm->Show(hasFree);
    co_return;
}

// The item ID as text is the row's key, so the next list finds the same row again.
// OnClickUniformItem also reads a kit's number back from that name.
Object& KZPPanelShop::RowOf(int tab, int itemID, eTemplate pattern) {
    return m_ctrlView[tab]->KeyedRow(*m_pfItem[Index(pattern)], std::to_string(itemID));
}

void KZPPanelShop::AddRow(const CShop& shop, int tab, eTemplate pattern) {
    using enum eKZPMSGShop;
    const int itemID = shop.Int(ItemID);
    Object& row = RowOf(tab, itemID, pattern);
    // Kits have tiles of their own, without price or wait, and are known by their number: the item
    // ID less iKitItems. A row that lacks the needed components is left unfilled and is not shown
    // from here.
    if (shop.Int(ItemType) == ItemType::Kit) {
        auto* tile = row.Get<KZPCtrlItemUniform>();
        auto* message = row.Get<KZPButtonMessage>();
        if (!tile || !message)
            return;
        tile->SetUniformItem(itemID - KZPGlobal::iKitItems);
        // The button carries the kit's number, the form that OnClickUniformItem takes;
        // OnClickUniformPurchase adds iKitItems back.
        message->parameter = itemID - KZPGlobal::iKitItems;
        row.Show();
        return;
    }
    auto* item = row.Get<KZPCtrlItemShop>();
    if (!item)
        return;
    bool hasCool = false;
    const int cool = FreeCoolOf(itemID, hasCool);
    item->SetDataShop(m_prefabRoot, itemID, KZPDataManager::inst().m_mapItem.Get(itemID).iPrice, hasCool,
                      cool, shop.Int(BuyLimitCount), shop.Int(BuyCount));
    row.Show();
}

// Zero is returned both for a wait that is over and for an item without an entry, and hasCool
// tells the two apart. It is only ever set to true here, so the caller must start it at false. If
// an item is listed twice, the last entry counts.
int KZPPanelShop::FreeCoolOf(int itemID, bool& hasCool) const {
    int seconds = 0;
    if (!m_cShopFreeCoolList)
        return seconds;
    for (const auto& cool : *m_cShopFreeCoolList) {
        if (cool->Int(eKZPMSGShopFreeCool::ItemID) == itemID) {
            hasCool = true;
            seconds = cool->Int(eKZPMSGShopFreeCool::ItemCool);
        }
    }
    return seconds;
}

// An index outside the tabs changes nothing. The chosen tab is kept in m_iCurTab, so a list that
// arrives later leaves the player where they are.
void KZPPanelShop::OnClickTab(int tabIdx) {
    if (!IsTab(tabIdx))
        return;
    m_iCurTab = tabIdx;
    for (int tab = 0; tab < kTabs; ++tab)
        m_ctrlView[tab]->GetObject().Show(tab == tabIdx);
    m_objUniform->Show(tabIdx == kKitTab);
    m_ctrlView[tabIdx]->RefreshAllItem();
    // A kit chosen earlier is shown again on returning to the tab; with none chosen the ID is 0
    // and the first kit is taken.
    if (tabIdx == kKitTab)
        OnClickUniformItem(m_curUniformID);
}

std::vector<KZPCtrlItemShop*> KZPPanelShop::Rows(int tab) const {
    std::vector<KZPCtrlItemShop*> rows;
    if (!IsTab(tab))
        return rows;
    for (const auto& child : m_ctrlView[tab]->GetGridRoot().ChildList()) {
        // A removed row may still hang under the grid with the name kRemoved, so the name is
        // checked as well as whether it is active.
        if (child->IsActive() && child->Name() != KZPGridExtention::kRemoved)
            if (auto* row = child->Get<KZPCtrlItemShop>())
                rows.push_back(row);
    }
    return rows;
}

// The record belongs to m_cShopList, so the pointer must not be kept beyond the arrival of the
// next list.
const CShop* KZPPanelShop::Find(int itemID) const {
    if (!m_cShopList)
        return nullptr;
    for (const auto& shop : *m_cShopList) {
        if (shop->Int(eKZPMSGShop::ItemID) == itemID)
            return shop.get();
    }
    return nullptr;
}

void KZPPanelShop::OnClickPurchase(int idx) {
    const CShop* shop = Find(idx);
    if (!shop)
        return;
    // OnSuccessBuy is not told which item was bought, so this must be set before either way of
    // buying begins.
    m_iSelectedItemID = idx;
    const sDataItem& item = KZPDataManager::inst().m_mapItem.Get(idx);
    // A free item skips the description popup and its checks, so the squad's room is checked here,
    // before the player watches an ad.
    if (shop->Text(eKZPMSGShop::PayType) == kFree) {
        if (HasRoomFor(item))
            KZPAdsManager::inst().RequestRewardAds(idx, 1);
        else
            Toasts::Post(KZPDataManager::GetClientMessage("notEnoughSolt"));
        return;
    }
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupShopDesc>(eCtrl::PopupShopDesc)
        .SetPopupShopDesc(idx, item.iPrice);
}

// Takes a kit's number, not its item ID, with 0 asking for the first kit listed. It runs again
// after a purchase, to bring the button and the notice up to date.
void KZPPanelShop::OnClickUniformItem(int itemID) {
    if (itemID == 0) {
        // The first kit listed; an empty tab has none to show.
        const KZPCtrlList& list = *m_ctrlView[kKitTab];
        if (list.GetVisibleChildCount() == 0)
            return;
        // A row named iKitItems + 5 gives kit 5. A name that is not a number falls back to
        // iKitItems itself, which gives 0 and ends the call.
        itemID =
            TryParseInt(list.GetVisibleChild(0).Name()).value_or(KZPGlobal::iKitItems) - KZPGlobal::iKitItems;
        if (itemID == 0)
            return;
    }
    m_curUniformID = itemID;
    if (m_ctrlPreview)
        m_ctrlPreview->ReadyUniform(itemID, bGlove ? eUniformPos::GK : eUniformPos::Home);
    const auto owned = KZPClubManager::inst().GetUniformParam();
    // The flags count from 0 and the kits from 1, so kit 1 reads owned[0] and kit 32 owned[31];
    // the range is tested first to keep the index inside them.
    const bool isOwned = itemID >= 1 && itemID <= kSoldKits && owned[itemID - 1];
    m_btnUniformPurchase->SetEnabled(!isOwned);
    m_lblUniformNotice->GetObject().Show(isOwned);
    m_lblUniformTitle->SetText(KZPDataManager::GetItemString(KZPGlobal::iKitItems + itemID));
}

void KZPPanelShop::OnClickUniformPurchase() {
    if (m_curUniformID != 0)
        OnClickPurchase(m_curUniformID + KZPGlobal::iKitItems);
}

// The choice outlasts the click: while it is set, each kit picked afterwards is readied as GK
// instead of Home.
void KZPPanelShop::OnClickViewGlove() {
    bGlove = !bGlove;
    if (m_ctrlPreview)
        m_ctrlPreview->SetEnableGlove(bGlove);
}

// The description popup is closed before any reveal or question opens. The item is looked up with
// Find first, since AfterPurchase reads its table row without a test.
void KZPPanelShop::OnSuccessBuy(int /*iResult*/, const std::any& kObject) {
    if (auto* popup = KZPCtrlManager::inst().FindCtrl(eCtrl::PopupShopDesc))
        popup->ClosePopup();
    CountPurchase();
    if (KZPDataManager::inst().m_mapItem.Find(m_iSelectedItemID))
        AfterPurchase(kObject);
}

// Every tab is searched because a hot item has two rows. The count goes up on the rows at once,
// say from 2 to 3, without waiting for a new list.
void KZPPanelShop::CountPurchase() {
    for (int tab = 0; tab < kTabs; ++tab) {
        Object* row = m_ctrlView[tab]->GetListItem(m_iSelectedItemID);
        if (auto* item = row ? row->Get<KZPCtrlItemShop>() : nullptr) {
            ++item->m_iBuyCnt;
            item->UpdateData();
        }
    }
}

void KZPPanelShop::AfterPurchase(const std::any& kObject) {
    const sDataItem& item = KZPDataManager::inst().m_mapItem.Get(m_iSelectedItemID);
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    // SP, cards and boxes end inside the switch; other types go on to the toast and perhaps the
    // question. A card or box falls back to the toast when its popup is not found or the reply
    // held no matching list.
    switch (item.iType) {
    case ItemType::SP: return ToastPurchase(eCLR::SP, item.iID);
    case ItemType::Card: {
        auto* reveal = controls.FindCtrl<KZPCtrlPopupCardGet>(eCtrl::PopupCardGet);
        if (const auto players = Held<CPlayerList>(kObject); reveal && players)
            reveal->SetPopup(players, false);
        else
            ToastPurchase(eCLR::item, item.iID);
        // A free card starts its wait.
        if (item.szKeyPay == kFree)
            KZPWebServer::inst().RequestShopList();
        return;
    }
    case ItemType::ShopBox: {
        auto* box = controls.FindCtrl<KZPCtrlPopupEventBox>(eCtrl::PopupEventBox3D);
        if (const auto items = Held<CReceiveItemList>(kObject); box && items)
            box->SetPopup(*items);
        else
            ToastPurchase(eCLR::item, item.iID);
        return;
    }
    default: break;
    }
    ToastPurchase(eCLR::item, item.iID);
    const KZPClubManager& club = KZPClubManager::inst();
    const std::string question = KZPDataManager::GetPopupMessage("ImmediatelyUse");
    // The handle given here returns in OnPopupOK and tells it which refill was bought.
    if (item.iType == ItemType::CPRefill && club.GetCP() <= kUseCPAtMost)
        controls.ActivePopup(kUseCP, &GetObject(), ePopupType::Confirm, question);
    else if (item.iType == ItemType::MPRefill && club.GetMP() <= kUseMPAtMost)
        controls.ActivePopup(kUseMP, &GetObject(), ePopupType::Confirm, question);
}

// A hidden shop needs no request, as its next opening asks for the list anyway.
void KZPPanelShop::OnLanguageChanged() {
    if (GetObject().IsActive())
        KZPWebServer::inst().RequestShopList();
}

void KZPPanelShop::OnPopupOK(int handle) {
    if (handle != kUseMP && handle != kUseCP)
        return;
    // The refill is taken from the mail, so using it starts with the mail list; nReceivedItem
    // tells SetMailList which type to look for.
    KZPWebServer::inst().RequestMailList(0);
    nReceivedItem = handle == kUseMP ? ItemType::MPRefill : ItemType::CPRefill;
}

// With nothing awaited, a mail list is ignored. Otherwise the first mail with an item of the
// awaited type is received.
void KZPPanelShop::SetMailList(const CMailList& list) {
    if (nReceivedItem == 0)
        return;
    const KZPDataManager& data = KZPDataManager::inst();
    for (const auto& mail : list) {
        if (data.m_mapItem.Get(mail->Int(eKZPMSGMail::ItemID)).iType == nReceivedItem) {
            KZPWebServer::inst().RequestReceiveMail(mail->Int(eKZPMSGMail::ID));
            // Cleared so that the next mail list does not receive a second refill.
            nReceivedItem = 0;
            return;
        }
    }
}

ENGINE_COMPONENT(KZPPanelShop, KZPPanel) {
    ENGINE_FIELDS(m_ctrlView, m_pfItem, m_prefabRoot, m_objFreeAlarm, m_objUniform, m_ctrlPreview,
                  m_btnUniformPurchase, m_lblUniformTitle, m_lblUniformNotice);
    ENGINE_HANDLERS(OnClickTab, OnClickPurchase, OnClickUniformItem, OnClickUniformPurchase, OnClickViewGlove,
                    OnPopupOK, OnLanguageChanged);
}

} // namespace prxm2
