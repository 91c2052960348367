#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/ShopRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// An item of the association's shop, priced in the member's own contribution. Its row is named by the item.
class KZPCtrlItemAssosiationShopList : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblName;
    Ref<Label> m_lblPrice;
    Ref<Button> m_btnBuy;

    void SetData(const CShop& shop, int myContribution);
};

} // namespace prxm2
