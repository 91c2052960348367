#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace prxm2 {

/// One of the shop's models in a row: its picture shows the model's film (ShopModelStudio) while it is shown.
/// Every copy shows the one film.
class KZPShopModel : public Component {
public:
    std::string m_szModel;

    void OnShow() override;
    void OnHide() override;

private:
    bool m_bUsing = false;
};

} // namespace prxm2
