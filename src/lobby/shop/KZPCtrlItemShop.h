#pragma once

#include "core/tables/ClubRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One item of the shop: its picture, name and price, its limits, and for a free item the wait until it can
/// be taken again. Its purchase button carries the item's id to the screen's OnClickPurchase.
class KZPCtrlItemShop : public KZPCtrl {
public:
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblPrice;
    Ref<Sprite> m_sprPrice;
    Ref<Label> m_lblDesc; ///< optional
    Ref<Label> m_lblNotice;
    Ref<Label> m_lblLimit;
    Ref<Sprite> m_sprIcon;
    Ref<Object> m_trmModel; ///< optional: where the item's model stands in place of its icon
    Ref<Object> m_objActive;
    Ref<Button> m_btnPurchase;

    Ref<Object> m_prefabRoot; ///< the screen's store of models
    int m_itemID = 0;
    int m_iPrice = 0;
    bool m_bBuyCool = false;
    double m_fBuyCool = 0; ///< when the free item can be taken again, in Time::Now() seconds; 0 now
    int m_iLimit = 0;
    int m_iBuyCnt = 0;

    void OnCreate() override;
    void OnShow() override;
    void UpdateControl() override;

    /// `fBuyCool` is in seconds from now, as the list gives it.
    void SetDataShop(Ref<Object> prefabRoot, int itemID, int iPrice, bool bBuyCool, int fBuyCool, int iLimit,
                     int iBuyCnt);
    void UpdateData();

    /// The price of an item in its currency, as the rows and the description popup show it.
    static void ShowPrice(Label& price, Sprite& icon, const sDataItem& item, int iPrice);

private:
    Routine StartCoolTime();
    void RestartCoolTime();
    void ShowPicture(const sDataItemDesc& desc);
    void ShowLimit(const sDataItemDesc& desc);
};

} // namespace prxm2
