/*
 * Fills one kit tile with its picture and title, and leaves the worn mark hidden for the popup to
 * set.
 */
#include "growth/kit/KZPCtrlItemUniform.h"

#include "core/KZPDataManager.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/kit/KZPUniformManager.h"

namespace prxm2 {

void KZPCtrlItemUniform::SetUniformItem(int uniformID) {
    mUniformID = uniformID;
    m_sprIcon->SetSprite(KZPUniformManager::KitSprite(uniformID));
    // Kits from 90 on are named by key, so 90 reads "uniform90"; lower ids are offset into the
    // item strings.
    m_lblTitle->SetText(uniformID >= KZPUniformManager::kFirstFreeKit
                            ? KZPDataManager::GetString("item", Format("uniform{0}", uniformID))
                            : KZPDataManager::GetItemString(KZPGlobal::iKitItems + uniformID));
    if (m_trmCheck)
        m_trmCheck->Hide();
}

ENGINE_COMPONENT(KZPCtrlItemUniform, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblTitle, m_trmCheck);
}

} // namespace prxm2
