#include "lobby/reveals/KZPCtrlPopupEventBox.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPopupEventBox::SetPopup(const CReceiveItem& /*item*/) {}

void KZPCtrlPopupEventBox::SetPopup(const CReceiveItemList& items) {
    if (const auto first = items.First())
        SetPopup(*first);
}

ENGINE_COMPONENT(KZPCtrlPopupEventBox, KZPCtrl) {}

} // namespace prxm2
