#pragma once

#include <array>
#include <string>

#include "engine/html/WebView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/KZPCtrl.h"
#include "ui/Roles.h"

namespace prxm2 {

enum class eWebViewType { Community, Event, Signup };

/// A web page over the whole screen, with buttons for its history and for opening it outside the game.
class KZPCtrlWebView : public KZPCtrl, public CommunityPage, public SignupPages {
public:
    Ref<WebView> m_webView;
    Ref<Label> m_lblTitle;
    std::array<Ref<Button>, 2> m_btnMovePage; ///< back and forward
    Ref<Object> m_btnBoard;
    Ref<Object> m_trmTitleBar;
    Ref<Object> m_trmLoading;
    Ref<Object> m_trmFailed;
    Ref<Object> m_trmDoNotDisplay;
    Ref<Toggle> m_toggle;

    eWebViewType m_eType = eWebViewType::Community;
    std::string szURL;

    /// An http or https address, or the name of a page below the assets folder.
    void OpenWebView(const std::string& url);

    /// For `Signup`, 0 is the terms and 1 the privacy notice. For `Event`, any `param` but 0 respects the
    /// user's wish not to see the page again today.
    void OpenWebView(eWebViewType eType, int param);

    void OpenCommunity() override { OpenWebView(eWebViewType::Community, 0); }
    void OpenSignupPage(int page) override { OpenWebView(eWebViewType::Signup, page); }

    /// The height of the bars above and below the page, which grow on a dense screen.
    static int Margin(float dpi, int screenHeight);

    void OnFrame() override;
    void OnClickExit() override { ClosePopup(); }
    void OnBackKey() override;

    void OnClickDoNotDisplay();
    void OnClickGoBack() { m_webView->GoBack(); }
    void OnClickGoForward() { m_webView->GoForward(); }
    void OnClickGoBoard();
    void OnClickGoLink();

    void CallOnStarted(const std::string& url) const;
    void CallOnLoaded(const std::string& url) const;
    void CallOnError(const std::string& url) const;

private:
    void Open(eWebViewType eType, const std::string& url, const std::string& title);
    void StartWebView();
    void Load();
};

} // namespace prxm2
