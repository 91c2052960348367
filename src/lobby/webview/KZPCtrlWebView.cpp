/*
 * Shows web pages in a popup: the sign-up, community and event pages, or an address handed in.
 * Both forms of OpenWebView end in Open, which closes the popup, keeps the address in szURL, opens
 * it again and starts loading. Load passes a web address straight to the view and first copies a
 * stored page out to a file.
 */
#include "lobby/webview/KZPCtrlWebView.h"

#include <fmt/chrono.h>

#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/http/Url.h"
#include "engine/scene/Reflect.h"
#include "lobby/webview/StoredPage.h"
#include "net/KZPWebServer.h"
#include "platform/AndroidManager.h"

namespace prxm2 {
namespace {

using Data = KZPDataManager;

constexpr float kDesktopDpi = 96;

std::string Today() {
    return fmt::format("{:%Y-%m-%d}", fmt::localtime(std::chrono::system_clock::to_time_t(Engine::Date())));
}

// Compares dates as text, so the choice to hide the event page ends when the local date changes.
bool IsHiddenToday() {
    return Data::inst().m_szWebViewTime == Today();
}

/// An address of the string table: a full one, or a page of the game server.
std::string FullAddress(const std::string& address) {
    return IsWebAddress(address) ? address : KZPWebServer::inst().m_szLoginUrl + address;
}

std::string WithoutBlanks(const std::string& url) {
    return ReplaceAll(url, " ", "%20");
}

} // namespace

void KZPCtrlWebView::OpenWebView(const std::string& url) {
    if (!url.empty())
        Open(eWebViewType::Signup, url, url);
}

// The event page opens regardless with param 0; with any other it gives way to the choice to hide
// it for today. A pair that matches no branch, such as Signup with 2, opens nothing.
void KZPCtrlWebView::OpenWebView(eWebViewType eType, int param) {
    using enum eWebViewType;
    if (eType == Community) {
        const std::string url = FullAddress(Data::GetString("url", "communityGlobal"));
        Open(eType, url, url);
    } else if (eType == Signup && param == 0) {
        Open(eType, FullAddress(Data::GetString("url", "signup1")), Data::GetString("label", "signup2"));
    } else if (eType == Signup && param == 1) {
        Open(eType, FullAddress(Data::GetString("url", "signup2")), Data::GetString("label", "signup3"));
    } else if (eType == Event && (param == 0 || !IsHiddenToday())) {
        Open(eType, FullAddress(Data::GetString("url", "eventGlobal")),
             Data::GetString("label", "eventPage"));
    }
}

// Closing first gives each opening a history of its own.
void KZPCtrlWebView::Open(eWebViewType eType, const std::string& url, const std::string& title) {
    ClosePopup();
    m_eType = eType;
    szURL = url;
    m_lblTitle->SetText(title);
    OpenPopup();
    StartWebView();
}

void KZPCtrlWebView::StartWebView() {
    const float margin = Margin(kDesktopDpi, Engine::GetWindow().PixelSize().y);
    for (const Ref<Object>& bar : {m_trmTitleBar, m_trmDoNotDisplay})
        bar->EditBox().minSize.y = margin;
    m_trmDoNotDisplay->Show(m_eType == eWebViewType::Event);
    // Set quietly, so that showing the stored choice is not taken for a new click.
    m_toggle->SetValueQuietly(IsHiddenToday());
    m_btnBoard->Show(m_eType == eWebViewType::Community);
    Load();
}

void KZPCtrlWebView::Load() {
    if (szURL.starts_with("http")) {
        m_webView->Load(WithoutBlanks(szURL));
    } else if (const auto copy = CopyStoredPage(szURL)) {
        m_webView->Load(WithoutBlanks("file://" + copy->string()));
    } else {
        // The address is neither on the web nor a stored page that could be copied, so it is
        // logged and the popup closes.
        CallOnError(szURL);
        ClosePopup();
    }
}

// Scales 60 by the dpi and against the height, but never goes below 60. At 96 dpi a height of 720
// gives 18 and so 60, while a height of 180 gives 72. A height of 0 counts as 1, to avoid dividing
// by zero.
int KZPCtrlWebView::Margin(float dpi, int screenHeight) {
    return static_cast<int>(std::max(60.f, 60 * dpi * 720 / 320 / std::max(screenHeight, 1)));
}

// The view's state is read every frame, so the buttons and signs follow it without any events.
void KZPCtrlWebView::OnFrame() {
    m_btnMovePage[0]->SetEnabled(m_webView->CanGoBack());
    m_btnMovePage[1]->SetEnabled(m_webView->CanGoForward());
    m_trmLoading->Show(m_webView->IsLoading());
    m_trmFailed->Show(m_webView->HasFailed());
}

// A phone's own web view takes the key while it has a page to go back to.
void KZPCtrlWebView::OnBackKey() {
    if (m_webView->CanGoBack())
        OnClickGoBack();
    else
        OnClickExit();
}

void KZPCtrlWebView::OnClickDoNotDisplay() {
    // The date is stored rather than a flag, so nothing has to reset it the next day; it is
    // written out before the popup closes.
    Data::inst().m_szWebViewTime = Today();
    Data::inst().WriteOptionFile();
    OnClickExit();
}

void KZPCtrlWebView::OnClickGoBoard() {
    // Loads into the open popup without going through Open, so the title stays and the view is not
    // closed first.
    szURL = FullAddress(Data::GetString("url", "communityBoardKakao"));
    Load();
}

void KZPCtrlWebView::OnClickGoLink() {
    OnClickExit();
    // A stored page has no address for the device's browser, so for it the button only closes the
    // popup.
    if (IsWebAddress(szURL))
        AndroidManager::inst().OpenWebSite(WithoutBlanks(szURL));
}

void KZPCtrlWebView::CallOnStarted(const std::string& url) const {
    Utils::Log(Name(), Format("CallOnStarted[{0}]", url));
}

void KZPCtrlWebView::CallOnLoaded(const std::string& url) const {
    Utils::Log(Name(), Format("CallOnLoaded[{0}]", url));
}

void KZPCtrlWebView::CallOnError(const std::string& url) const {
    Utils::LogWarning(Name(), Format("CallOnError[{0}]", url));
}

ENGINE_COMPONENT(KZPCtrlWebView, KZPCtrl) {
    ENGINE_FIELDS(m_webView, m_lblTitle, m_btnMovePage, m_btnBoard, m_trmTitleBar, m_trmLoading, m_trmFailed,
                  m_trmDoNotDisplay, m_toggle);
    ENGINE_HANDLERS(OnClickDoNotDisplay, OnClickGoBack, OnClickGoForward, OnClickGoBoard, OnClickGoLink,
                    CallOnStarted, CallOnLoaded, CallOnError);
}

} // namespace prxm2
