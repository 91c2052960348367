#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// What an item is and costs, and its buy button (eCtrl::PopupShopDesc). The funds and the squad's room are
/// checked here, before anything is asked of the server.
class KZPCtrlPopupShopDesc : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;      ///< 200 wide
    Ref<Sprite> m_sprIconSmall; ///< 100 wide, for categories 5 and 7
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblDesc;
    Ref<Label> m_lblPrice;
    Ref<Sprite> m_sprPrice;
    Ref<Button> m_btnBuy;

    int m_itemID = 0;
    int m_iPrice = 0; ///< the Item table's

    void SetPopupShopDesc(int itemID, int iPrice);
    void OnClickBuy();
    void OnClickExit() override { ClosePopup(); }
};

} // namespace prxm2
