/*
 * Asks one question at a time and sends the answer to its receiver as a message. ActivePopup fills
 * the box and starts OnPopup, which waits until OnClickOK or OnClickCancel changes m_eResult from
 * Wait. The routine then sends the message, and OnFixedStep closes the box.
 */
#include "ui/KZPCtrlPopupMsg.h"

#include "core/Utils.h"
#include "core/local/KZPLocalLabel.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

struct Kind {
    std::string_view title;
    std::string_view icon;
    bool cancels;
};

/// By ePopupType.
constexpr Kind kKinds[] = {
    {"notice", "icon_warning", false},
    {"notice", "icon_caution", true},
    {"notice", "icon_confirm", true},
    {"update", "icon_update", false},
    {"update", "icon_update", true},
    {"assosiation", "Icon_Item_Association_Mail", true},
    {"assosiation", "Icon_Item_Association_Mail", false},
};

} // namespace

void KZPCtrlPopupMsg::ActivePopup(int handle, Object* receiver, ePopupType type, const std::string& content) {
    // This stops the routine of a question that is still open, so that a click on the new box
    // cannot answer the old one.
    Hide();
    m_objRecive = receiver ? receiver : &KZPCtrlManager::inst().GetObject();
    m_handle = handle;
    // A type beyond the table leaves the title, the icon and the buttons as they were.
    if (Index(type) < std::size(kKinds)) {
        const Kind& kind = kKinds[Index(type)];
        m_lblTitle->SetText(KZPDataManager::GetString("label", kind.title));
        m_btnCancel->Show(kind.cancels);
        m_btnLink->Hide();
        m_sprIcon->SetSprite(kind.icon);
    }
    // It must be back at Wait before the routine starts, or the previous answer would be taken for
    // this one.
    m_eResult = ePopupResult::Wait;
    Show();
    m_lblContent->SetText(content);
    m_lblContent->GetObject().Require<KZPLocalLabel>().UpdateAlignRight(true);
    StartRoutine(OnPopup(handle));
}

Routine KZPCtrlPopupMsg::OnPopup(int handle) {
    Utils::Log(Name(), Format("popup handle{0}", handle));
    co_await Until([this] { return m_eResult != ePopupResult::Wait; });
    // Only OK demands a handler at the receiver. A cancel may go unheard, and is not sent at all
    // once the receiver is gone.
    if (m_eResult == ePopupResult::OK)
        m_objRecive->SendMessage("OnPopupOK", handle, Receiver::Required);
    else if (m_eResult == ePopupResult::Cancel && m_objRecive)
        m_objRecive->SendMessage("OnPopupCancel", handle);
}

void KZPCtrlPopupMsg::OnClickLink() {
    KZPGlobal::GoCummunity();
}

// Hiding stops the routine, so it waits for this step, which comes after the answer has been sent.
void KZPCtrlPopupMsg::OnFixedStep() {
    if (m_eResult != ePopupResult::Wait)
        Hide();
}

ENGINE_COMPONENT(KZPCtrlPopupMsg, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_lblContent, m_btnOK, m_btnCancel, m_btnLink, m_sprIcon);
    ENGINE_HANDLERS(OnClickOK, OnClickCancel, OnClickLink);
}

} // namespace prxm2
