/*
 * Draws one shop row and keeps its purchase button in step with limits and waiting time.
 * SetDataShop stores the values and calls UpdateData, which fills in the texts and picture and
 * then takes one of two paths: a countdown coroutine for an item with a cool-down, or the purchase
 * limit for the others. Both paths write to m_lblNotice, so a row uses one or the other. The
 * countdown works from a stored end time and can be restarted whenever the row is shown or
 * updated.
 */
#include "lobby/shop/KZPCtrlItemShop.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {
namespace {

constexpr std::string_view kPays[] = {"SP", "GP", "TP"};

// The texts of ItemDesc's limits 1 to 3, of category "label", each with the limit.
constexpr std::string_view kLimitTexts[] = {"buyLimitAccount", "buyLimitMonth", "buyLimitDay"};
constexpr int kWhileRunning = 4;
constexpr int kSubscriptionDays = 30;

std::string LabelText(std::string_view key) {
    return KZPDataManager::GetString("label", key);
}

} // namespace

void KZPCtrlItemShop::ShowPrice(Label& price, Sprite& icon, const sDataItem& item, int iPrice) {
    const bool isCurrency = std::ranges::find(kPays, item.szKeyPay) != std::end(kPays);
    // Both conditions are needed: a known currency with price 0 is treated as free, and so is a
    // pay key outside kPays whatever its price.
    const bool isPaid = isCurrency && iPrice > 0;
    icon.GetObject().Show(isPaid);
    if (isPaid) {
        price.SetText(Format("{0:n0}", iPrice));
        icon.SetSprite(Format("icon_item_{0}", item.szKeyPay));
    } else {
        // A free item is given for an advert, or at once where adverts are passed.
        price.SetText(KZPGlobal::IsAdsPass() ? LabelText(item.szKeyPay) : LabelText("watchAds"));
    }
}

void KZPCtrlItemShop::OnCreate() {
    m_lblNotice->GetObject().Hide();
    m_objActive->Hide();
    m_lblLimit->GetObject().Hide();
}

void KZPCtrlItemShop::OnShow() {
    KZPCtrl::OnShow();
    // Tests the flag and not the end time, so an item whose wait is over also gets its ready state
    // drawn again.
    if (m_bBuyCool)
        RestartCoolTime();
}

void KZPCtrlItemShop::UpdateControl() {
    // StartCoolTime sets the end time to 0 when the wait is over, and from then on this does
    // nothing.
    if (m_fBuyCool > 0)
        RestartCoolTime();
}

void KZPCtrlItemShop::SetDataShop(Ref<Object> prefabRoot, int itemID, int iPrice, bool bBuyCool, int fBuyCool,
                                  int iLimit, int iBuyCnt) {
    m_prefabRoot = std::move(prefabRoot);
    m_itemID = itemID;
    m_iPrice = iPrice;
    m_bBuyCool = bBuyCool;
    // Kept as an end time, so that a row redrawn later still counts down from the list's arrival.
    m_fBuyCool = bBuyCool && fBuyCool > 0 ? Time::Now() + fBuyCool : 0;
    m_iLimit = iLimit;
    m_iBuyCnt = iBuyCnt;
    UpdateData();
}

void KZPCtrlItemShop::UpdateData() {
    const KZPDataManager& data = KZPDataManager::inst();
    const sDataItem& item = data.m_mapItem.Get(m_itemID);
    const sDataItemDesc& desc = data.m_mapItemDesc.Get(m_itemID);
    m_category = item.iShopCategory;
    // A limit of 0 or less means no limit. With a limit of 3, two purchases leave the button
    // enabled and the third disables it. For an item with a cool-down, StartCoolTime sets the
    // button afterwards.
    m_btnPurchase->SetEnabled(m_iLimit <= 0 || m_iBuyCnt < m_iLimit);
    if (auto* message = m_btnPurchase->GetObject().Get<KZPButtonMessage>())
        message->parameter = m_itemID;
    m_lblTitle->SetText(KZPDataManager::GetString("item", std::to_string(m_itemID)));
    ShowPrice(*m_lblPrice, *m_sprPrice, item, m_iPrice);
    ShowPicture(desc);
    // The second description wins unless its key is empty or the literal text "Null"; then the
    // first is used.
    if (m_lblDesc)
        m_lblDesc->SetText(desc.keyDesc2.empty() || desc.keyDesc2 == "Null"
                               ? KZPDataManager::GetString("itemDesc1", desc.keyDesc1)
                               : KZPDataManager::GetString("itemDesc2", desc.keyDesc2));
    if (m_bBuyCool)
        RestartCoolTime();
    else
        ShowLimit(desc);
}

void KZPCtrlItemShop::ShowPicture(const sDataItemDesc& desc) {
    if (!m_trmModel) {
        m_sprIcon->SetSprite(desc.szIconName);
        return;
    }
    // A row that already holds a model keeps it, so repeated calls of UpdateData do not stack up
    // copies.
    if (m_trmModel->ChildCount() > 0 || !m_prefabRoot)
        return;
    if (const Object* model = m_prefabRoot->FindChild(desc.szPrefabName)) {
        Object& copy = m_trmModel->AddClone(*model);
        copy.Show();
        m_sprIcon->GetObject().Hide();
    } else {
        // The store has no model of that name, so the row falls back to the flat icon.
        m_sprIcon->SetSprite(desc.szIconName);
    }
}

void KZPCtrlItemShop::ShowLimit(const sDataItemDesc& desc) {
    const bool isSoldOut = m_iBuyCnt >= m_iLimit;
    const auto showCount = [this] {
        m_lblLimit->GetObject().Show(m_iBuyCnt > 0);
        m_lblLimit->SetText(Format(LabelText("shopLimitCnt"), m_iBuyCnt));
    };
    // Must come before isSoldOut is used: with no limit and no purchases, 0 >= 0 would count as
    // sold out.
    if (m_iLimit <= 0)
        return showCount();
    m_lblNotice->GetObject().Show();
    if (desc.iLimitType == kWhileRunning) {
        m_lblNotice->SetText(isSoldOut ? LabelText("buyDisable")
                                       : Format(LabelText("buySubscription"), kSubscriptionDays));
        m_lblLimit->GetObject().Hide();
        return;
    }
    // Limit types count from 1, so type 2 with a limit of 5 takes kLimitTexts[1], "buyLimitMonth",
    // with the number 5. A type without a text hides the notice.
    if (isSoldOut)
        m_lblNotice->SetText(LabelText("buyDisable"));
    else if (desc.iLimitType >= 1 && desc.iLimitType <= std::ssize(kLimitTexts))
        m_lblNotice->SetText(Format(LabelText(kLimitTexts[desc.iLimitType - 1]), m_iLimit));
    else
        m_lblNotice->GetObject().Hide();
    showCount();
}

// The running countdown is stopped first, so that two of them never write to the same label and
// button.
void KZPCtrlItemShop::RestartCoolTime() {
    StopRoutines("StartCoolTime");
    StartRoutine(StartCoolTime(), "StartCoolTime");
}

Routine KZPCtrlItemShop::StartCoolTime() {
    m_lblNotice->GetObject().Show();
    m_objActive->Hide();
    m_btnPurchase->SetEnabled(false);
    while (m_fBuyCool > Time::Now()) {
        // Rounded up, so 12.3 seconds left reads as 13 and the last part of a second still reads
        // as 1, not 0.
        const auto left = static_cast<int>(std::ceil(m_fBuyCool - Time::Now()));
        m_lblNotice->SetText(Format(LabelText("buyCooltime"), KZPGlobal::TimeStringSimple(left)));
        co_await NextFrame();
    }
    m_fBuyCool = 0;
    m_lblNotice->SetText(LabelText("buyEnable"));
    m_objActive->Show();
    m_btnPurchase->SetEnabled(true);
}

ENGINE_COMPONENT(KZPCtrlItemShop, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_lblPrice, m_sprPrice, m_lblDesc, m_lblNotice, m_lblLimit, m_sprIcon,
                  m_trmModel, m_objActive, m_btnPurchase);
}

} // namespace prxm2
