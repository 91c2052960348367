#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/Ids.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

enum class ePopupResult { OK, Cancel, Wait, Link };

/// The one message box. Open it through KZPCtrlManager::ActivePopup.
class KZPCtrlPopupMsg : public KZPCtrl {
public:
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblContent;
    Ref<Object> m_btnOK;
    Ref<Object> m_btnCancel;
    Ref<Object> m_btnLink;
    Ref<Sprite> m_sprIcon;

    ePopupResult m_eResult = ePopupResult::Wait;
    Ref<Object> m_objRecive;
    int m_handle = 0;

    /// A question that is still open is dropped without an answer.
    void ActivePopup(int handle, Object* receiver, ePopupType type, const std::string& content);

    void OnClickOK() { m_eResult = ePopupResult::OK; }
    void OnClickCancel() { m_eResult = ePopupResult::Cancel; }
    void OnClickLink();

    void OnFixedStep() override;

private:
    Routine OnPopup(int handle);
};

} // namespace prxm2
