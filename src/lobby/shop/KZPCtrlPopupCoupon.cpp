/*
 * Takes a typed coupon code, checks its characters and sends it to the server. The popup stays
 * open after sending, until OnSuccessConpon or the exit closes it.
 */
#include "lobby/shop/KZPCtrlPopupCoupon.h"

#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

constexpr int kUnusableText = 1;

} // namespace

bool KZPCtrlPopupCoupon::IsValidCode(std::string_view code) {
    // The letter is taken as unsigned because isalnum is undefined for negative values, and the
    // 0x80 test keeps out the bytes of non-ASCII text whatever the locale. "AB12" passes and
    // "AB-12" does not; an empty code passes too, so OnClickApply tests for that first.
    return std::ranges::all_of(code,
                               [](unsigned char letter) { return letter < 0x80 && std::isalnum(letter); });
}

void KZPCtrlPopupCoupon::SetPopup() {
    m_inputCoupon->SetValue("");
    OpenPopup(eBackground::Dimmed);
}

void KZPCtrlPopupCoupon::OnHide() {
    m_inputCoupon->SetValue("");
}

void KZPCtrlPopupCoupon::OnClickApply() {
    const std::string code = m_inputCoupon->Value();
    if (code.empty())
        return;
    // The code travels in the request's text, so anything but letters and digits is refused here.
    if (!IsValidCode(code))
        return Toasts::Post(KZPDataManager::GetClientMessage(kUnusableText));
    KZPWebServer::inst().RequestReceiveCoupon(code);
}

void KZPCtrlPopupCoupon::OnSuccessConpon() {
    Toasts::Post(KZPDataManager::GetClientMessage("receiveMail"));
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupCoupon, KZPCtrl) {
    ENGINE_FIELDS(m_inputCoupon);
    ENGINE_HANDLERS(OnClickApply);
}

} // namespace prxm2
