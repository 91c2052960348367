#include "growth/association/KZPCtrlPopupAssosiationChangeEmblem.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"

namespace prxm2 {

void KZPCtrlPopupAssosiationChangeEmblem::SetPopup(const std::string& emblem) {
    OpenPopup();
    // Set before the preview, which reads the input rather than the argument.
    m_inpEmblem->SetValue(emblem);
    OnClickPreview();
}

void KZPCtrlPopupAssosiationChangeEmblem::OnClickPreview() {
    const std::string address = AssociationRules::StripScheme(m_inpEmblem->Value());
    m_sprPreview->SetTexture(address.empty() ? std::string() : Format("http://{0}", address));
}

void KZPCtrlPopupAssosiationChangeEmblem::OnClickApply() {
    // Runs before the exit, since OnHide empties the input it reads.
    OnClickPreview();
    OnClickExit();
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationChangeEmblem, KZPCtrlPopup) {
    ENGINE_FIELDS(m_inpEmblem, m_sprPreview);
    ENGINE_HANDLERS(OnClickPreview, OnClickApply);
}

} // namespace prxm2
