/*
 * Opens pages in the web view and checks which requests show one, which stored files may be copied
 * out and which addresses reach the desktop. The fixture stops at the language popup, so no test
 * here signs in. Tests call OpenWebView directly and then look at the view or the captured
 * addresses.
 */
#include "core/KZPDataManager.h"
#include "core/KZPFile.h"
#include "engine/layout/Layout.h"
#include "lobby/webview/KZPCtrlWebView.h"
#include "lobby/webview/StoredPage.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

class WebViewTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        UntilShown("PopupLanguage");
        RunFor(1);
    }

    static KZPCtrlWebView& View() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlWebView>(eCtrl::PopupWebView);
    }
};

TEST_F(WebViewTest, TheEventPageStaysAwayForTheDayUnlessAskedFor) {
    View().OpenWebView(eWebViewType::Event, 1);
    TapWhenReady("chkDoNotDisplay");
    EXPECT_FALSE(View().IsShown());

    // The choice must survive a new start. After it, 1 respects the choice, while 0 shows the page
    // regardless, with the box still ticked.
    Start();
    View().OpenWebView(eWebViewType::Event, 1);
    EXPECT_FALSE(View().IsShown());
    View().OpenWebView(eWebViewType::Event, 0);
    EXPECT_TRUE(View().IsShown() && View().m_toggle->Value());

    View().OnClickExit();
    // A stored day other than today no longer counts, so the page returns with its box cleared.
    KZPDataManager::inst().m_szWebViewTime = "2020-02-02";
    View().OpenWebView(eWebViewType::Event, 1);
    EXPECT_TRUE(View().IsShown() && !View().m_toggle->Value());
}

TEST_F(WebViewTest, ARequestWithoutAPageOpensNothing) {
    View().OpenWebView(eWebViewType::Signup, 0);
    View().OnClickExit();
    View().OpenWebView(eWebViewType::Signup, 2);
    View().OpenWebView("");
    EXPECT_FALSE(View().IsShown());
}

TEST_F(WebViewTest, StoredPagesStayInsideTheirFolders) {
    View().OpenWebView("pages/terms.html");
    UpdateLayout();
    EXPECT_FALSE(View().m_webView->Page().words.empty());

    const std::string copy = (KZPFile::PersistentDataFolder() / "pages/terms.html").string();
    // An absolute path, a path that climbs out and back in, and a name outside the page folders
    // are all refused, although the first two lead to an existing page.
    for (const std::string& name : {copy, std::string("pages/../pages/terms.html"), std::string("build.xml")})
        EXPECT_EQ(CopyStoredPage(name), std::nullopt) << name;
    EXPECT_TRUE(std::filesystem::exists(copy));
}

TEST_F(WebViewTest, OnlyWebAddressesOpenOutside) {
    std::vector<std::string> opened;
    Desktop::Get().launch = [&](const std::string& address) { opened.push_back(address); };
    // The stored page closes the view without launching anything; the web address is launched with
    // its space written as %20.
    for (const char* url : {"pages/terms.html", "https://club.example/a b"}) {
        View().OpenWebView(url);
        TapWhenReady("btnOutside");
        EXPECT_FALSE(View().IsShown());
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://club.example/a%20b"));
}

TEST(WebViewMarginTest, GrowsOnDenseScreens) {
    EXPECT_EQ(KZPCtrlWebView::Margin(480, 720), 90);
    EXPECT_EQ(KZPCtrlWebView::Margin(640, 1080), 80);
    EXPECT_EQ(KZPCtrlWebView::Margin(480, 1440), 60);
}

} // namespace
} // namespace prxm2
