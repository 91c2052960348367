/*
 * Puts a model's shared film into the row's picture and holds one use of it from show to hide.
 */
#include "lobby/shop/KZPShopModel.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Picture.h"
#include "lobby/shop/ShopModelStudio.h"

namespace prxm2 {

void KZPShopModel::OnShow() {
    auto* picture = GetObject().Get<Picture>();
    if (!picture || m_bUsing)
        return;
    picture->surface = ShopModelStudio::Use(m_szModel);
    // Without a film the flag stays false, so OnHide releases nothing.
    m_bUsing = picture->surface != nullptr;
}

void KZPShopModel::OnHide() {
    if (std::exchange(m_bUsing, false))
        ShopModelStudio::Release(m_szModel);
}

ENGINE_COMPONENT(KZPShopModel, Component) {
    ENGINE_FIELDS(m_szModel);
}

} // namespace prxm2
