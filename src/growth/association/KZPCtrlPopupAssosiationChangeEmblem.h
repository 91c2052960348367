#pragma once

#include "engine/widgets/TextInput.h"
#include "growth/emblem/DownloadTextureEmblem.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The leader's choice of the association's picture: an address on the web, previewed as it is typed in.
class KZPCtrlPopupAssosiationChangeEmblem : public KZPCtrlPopup {
public:
    Ref<TextInput> m_inpEmblem;
    Ref<DownloadTextureEmblem> m_sprPreview;

    using KZPCtrlPopup::SetPopup;
    /// `emblem` is the address without its scheme.
    void SetPopup(const std::string& emblem);
    void OnHide() override { m_inpEmblem->SetValue(""); }
    void OnClickPreview();
    void OnClickApply();
};

} // namespace prxm2
