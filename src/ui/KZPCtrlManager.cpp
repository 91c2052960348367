/*
 * Looks up global controls by id, opens the message box and the toasts for callers, and tracks
 * open popups through their backgrounds. SetCollider appends an entry and ReleaseCollider removes
 * it; the order of that list decides both the depth of the popups and which of them the back key
 * reaches. Requests through FindCtrl quietly skip a missing control, while those through GetCtrl
 * throw. Answers to boxes opened without a receiver come back to OnPopupOK, which may quit the
 * program or open the shop guide.
 */
#include "ui/KZPCtrlManager.h"

#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "platform/AndroidManager.h"
#include "ui/KZPCtrlBackButton.h"
#include "ui/KZPCtrlPopupMsg.h"
#include "ui/KZPCtrlSystemMsg.h"
#include "ui/KZPPanelManager.h"
#include "ui/Roles.h"

namespace prxm2 {
namespace {

/// A layout that sets this depth or more keeps it: the message box, the loading indicator and the toasts.
constexpr int kFixedDepth = 1000;

constexpr int kVersionUpdate = 20000;
constexpr int kQuittingStatuses[] = {10000, kVersionUpdate, 30000, 40000, 50000, 60000};
constexpr int kFirstShopGuide = 100;
constexpr int kLastShopGuide = 105;

constexpr eCtrl kBackKeyBlockers[] = {eCtrl::PopupLiveResult, eCtrl::PopupTutorial, eCtrl::Loading,
                                      eCtrl::PopupCheckMacro};

} // namespace

void KZPCtrlManager::OnCreate() {
    for (size_t id = 0; id < m_ctrlList.size(); ++id)
        ShowCtrl(static_cast<eCtrl>(id), false);
    // The templates themselves stay hidden, which is why SetCollider has to show each clone that
    // it makes.
    for (const Ref<Object>& pattern : m_collider) {
        if (pattern)
            pattern->Hide();
    }
    Toasts::Connect(this);
}

void KZPCtrlManager::ThrowMissing(eCtrl id) {
    throw DataError("there is no such control as " + std::string(EnumName(id)));
}

void KZPCtrlManager::ShowCtrl(eCtrl id, bool show) const {
    if (KZPCtrl* control = FindCtrl(id))
        control->Show(show);
}

bool KZPCtrlManager::IsActive(eCtrl id) const {
    return FindCtrl(id) && FindCtrl(id)->IsShown();
}

// If nothing is registered under the id, any shown control counts.
bool KZPCtrlManager::IsActivateExceptMe(eCtrl id) const {
    return std::ranges::any_of(m_ctrlList, [&](const Ref<KZPCtrl>& each) {
        return each && each != FindCtrl(id) && each->IsShown();
    });
}

void KZPCtrlManager::ToggleCtrl(eCtrl id) const {
    ShowCtrl(id, !IsActive(id));
}

void KZPCtrlManager::UpdateVisible() const {
    for (const Ref<KZPCtrl>& control : m_ctrlList) {
        if (control && control->IsShown())
            control->m_bUpdateReserve = true;
    }
}

void KZPCtrlManager::ReserveUpdateCard() const {
    for (const Ref<KZPCtrl>& control : m_ctrlList) {
        if (control && control->IsShown())
            control->m_bUpdateCard = true;
    }
}

void KZPCtrlManager::UpdateCtrl(eKZPPanel screen) const {
    auto& back = GetCtrl<KZPCtrlBackButton>(eCtrl::BackButton);
    back.UpdateBackButton(screen);
    // Home keeps its bars even when m_bActive is false. The Live screen with m_bActive false shows
    // the chat alone.
    const bool hasTopBar = back.m_bActive || screen == eKZPPanel::Home;
    back.Show(hasTopBar);
    ShowCtrl(eCtrl::StateBar, hasTopBar);
    ShowCtrl(eCtrl::Chat, hasTopBar || screen == eKZPPanel::Live);
}

void KZPCtrlManager::ActivePopup(int handle, Object* receiver, ePopupType type, const std::string& content) {
    GetCtrl<KZPCtrlPopupMsg>(eCtrl::PopupMsg).ActivePopup(handle, receiver, type, content);
}

void KZPCtrlManager::ActivePopup(int handle, Object* receiver, ePopupType type, const std::string& content,
                                 const std::string& title) {
    // This call may set the title that goes with the type, so the caller's own title has to come
    // after it.
    ActivePopup(handle, receiver, type, content);
    GetCtrl<KZPCtrlPopupMsg>(eCtrl::PopupMsg).m_lblTitle->SetText(title);
}

void KZPCtrlManager::ActiveMessage(const std::string& text) {
    GetCtrl<KZPCtrlSystemMsg>(eCtrl::SystemMsg).ActiveMessage(text);
}

void KZPCtrlManager::ActiveNotice(const std::string& text) const {
    GetCtrl<KZPCtrlSystemMsg>(eCtrl::SystemNotice).ActiveMessage(text);
}

void KZPCtrlManager::ActiveObtained(int item, const std::string& text) const {
    GetCtrl<KZPCtrlSystemObtained>(eCtrl::SystemObtained).ActiveMessage(item, text);
}

void KZPCtrlManager::IncreseChatTimer() const {
    if (auto* chat = FindCtrl<ChatBar>(eCtrl::Chat))
        chat->IncreseChatTimer();
}

void KZPCtrlManager::ResetChatTimer() const {
    if (auto* chat = FindCtrl<ChatBar>(eCtrl::Chat))
        chat->ResetChatTimer();
}

void KZPCtrlManager::AddChatList(const std::string& text, Color color) const {
    if (auto* chat = FindCtrl<ChatBar>(eCtrl::Chat))
        chat->AddChatListCtrl(text, color);
}

void KZPCtrlManager::AddSystemChatList(const std::string& text) const {
    AddChatList(text, Utils::HexToColor(0xDCDCDC));
}

void KZPCtrlManager::OnClickPopupTip(int index) const {
    if (auto* tips = FindCtrl<TipPages>(eCtrl::PopupTip))
        tips->SetPopupTip(index);
}

void KZPCtrlManager::SetCollider(Object& popup, eBackground type) {
    // Entries are found by the popup's name. A second call for a popup that is listed leaves its
    // background and its depth alone.
    if (std::ranges::count(m_mapCollider, popup.Name(), &Background::popupName) > 0)
        return;
    Object& background = popup.AddClone(*m_collider.at(Index(type)));
    if (auto* button = background.Get<Button>())
        button->click.Add(popup, "OnClickExit");
    background.Show();
    m_mapCollider.push_back({popup.Name(), background});

    // Depths are dealt out anew in order of opening: popups at 1 and 2 are followed by the new one
    // at 3. A box at 1000 between them keeps its depth and uses up no number.
    int depth = 0;
    for (const Background& each : m_mapCollider) {
        if (each.object && each.object->Parent()->look.depth < kFixedDepth)
            each.object->Parent()->look.depth = ++depth;
    }
}

void KZPCtrlManager::ReleaseCollider(const Object& popup) {
    const auto found = std::ranges::find(m_mapCollider, popup.Name(), &Background::popupName);
    if (found == m_mapCollider.end())
        return;
    // The reference is copied because erasing the entry invalidates `found`.
    const Ref<Object> background = found->object;
    m_mapCollider.erase(found);
    if (background)
        background->DestroyNow();
}

// Asks in order of priority: the message box, the controls that swallow the key, the web view, and
// last the newest popup. As long as an entry is listed the screen does not go back, whatever the
// popup does with the key.
bool KZPCtrlManager::IsEnableBack() {
    // Hiding the box ends its routine, so the back key sends the receiver neither OnPopupOK nor
    // OnPopupCancel.
    if (IsActive(eCtrl::PopupMsg)) {
        ShowCtrl(eCtrl::PopupMsg, false);
        return false;
    }
    if (std::ranges::any_of(kBackKeyBlockers, [this](eCtrl id) { return IsActive(id); }))
        return false;
    if (IsActive(eCtrl::PopupWebView)) {
        GetCtrl(eCtrl::PopupWebView).OnBackKey();
        return false;
    }
    if (m_mapCollider.empty())
        return true;

    const Ref<Object> newest = m_mapCollider.back().object;
    if (newest && newest->IsShown())
        OfferBackKey(*newest->Parent());
    return false;
}

void KZPCtrlManager::OfferBackKey(Object& popup) {
    auto* control = popup.Get<KZPCtrl>();
    // A popup without a KZPCtrl has no OnBackKey to call, so it is closed here and its entry
    // removed. An entry left behind would keep blocking the way back.
    if (!control) {
        popup.Hide();
        ReleaseCollider(popup);
    } else if (control != FindCtrl(eCtrl::PopupCardGet)) {
        // PopupCardGet does not get here: the key is used up and the popup is not told.
        control->OnBackKey();
    }
}

void KZPCtrlManager::OnPopupOK(int handle) {
    // This handle is also in kQuittingStatuses, so the market is opened first and the program
    // quits after it.
    if (handle == kVersionUpdate)
        KZPGlobal::GoMarket();
    // Handles 100 to 105 become the pages 0 to 5, so 103 opens page 3.
    if (std::ranges::count(kQuittingStatuses, handle) > 0)
        Engine::Quit();
    else if (handle >= kFirstShopGuide && handle <= kLastShopGuide)
        OpenShopGuide(handle - kFirstShopGuide);
}

void KZPCtrlManager::OpenShopGuide(int page) {
    for (const Ref<KZPCtrl>& control : m_ctrlList) {
        // The club info popup is named after its id, which is spelt otherwise.
        if (control && (Contains(control->Name(), "Popup") || control == FindCtrl(eCtrl::PupupClubInfo)))
            control->ClosePopup();
    }
    if (auto* shop = KZPPanelManager::inst().GetPanel<ShopGuide>(eKZPPanel::Shop))
        shop->SetGuideEnter(page);
}

void KZPGlobal::GoCummunity() {
    Utils::Log("KZPGlobal", "GoCummunity");
    KZPCtrlManager::inst().GetCtrl<CommunityPage>(eCtrl::PopupWebView).OpenCommunity();
}

ENGINE_COMPONENT(KZPCtrlManager, Component) {
    ENGINE_FIELDS(m_collider);
    ENGINE_HANDLERS(OnPopupOK, OnClickPopupTip);
}

} // namespace prxm2
