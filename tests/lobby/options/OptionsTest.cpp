/*
 * Drives the options screen as a player would and checks what comes out of it: the stored volumes,
 * the inquiry's address and the manual's lines. SetUp signs in and makes the options the current
 * panel, so a test can go straight to its tabs. Results are read back from the panel, the settings
 * or the captured address.
 */
#include "engine/base/UrlForm.h"
#include "lobby/options/KZPCtrlPopupManual.h"
#include "lobby/options/KZPPanelOption.h"
#include "net/KZPWebServer.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using testing::HasSubstr;
using testing::Not;

class OptionsTest : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Option);
        UntilShown("Option");
    }
};

TEST_F(OptionsTest, EachSliderSetsAndStoresItsOwnVolume) {
    auto& screen = RequireTarget("Option").Require<KZPPanelOption>();
    screen.m_sliderTotal->SetValue(0.75f);
    screen.m_sliderBGM->SetValue(0.5f);
    screen.m_sliderEffect->SetValue(0.25f);

    // The settings are read after a second Start(), so they must have outlived the session. Three
    // different values also expose a slider wired to another's field.
    Start();
    const Settings& settings = KZPDataManager::inst();
    EXPECT_FLOAT_EQ(settings.m_fVolumeTotal, 0.75f);
    EXPECT_FLOAT_EQ(settings.m_fVolumeBGM, 0.5f);
    EXPECT_FLOAT_EQ(settings.m_fVolumeEffect, 0.25f);
}

TEST_F(OptionsTest, AnInquiryNamesTheClubButGivesNoCredentialAway) {
    std::string link;
    Desktop::Get().launch = [&](const std::string& address) { link = address; };
    for (const char* button : {"Option/btnTab3", "btnInquiry", "btnOK"})
        TapWhenReady(button);
    // Stopping here matters: in an empty link find gives npos, npos + 1 wraps to 0, and the checks
    // below would run on an empty form.
    ASSERT_TRUE(RunUntil([&] { return !link.empty(); }));

    const UrlForm letter = UrlForm::Decode(link.substr(link.find('?') + 1));
    EXPECT_THAT(std::string(*letter.Find("subject")),
                testing::MatchesRegex(R"(\[Inquiry .+\] \([A-Z ]+\)Harbour City)"));
    EXPECT_THAT(std::string(*letter.Find("body")), testing::StartsWith("- OS: Android\n- ID:"));
    const std::string& credential = KZPWebServer::inst().GetAccount();
    EXPECT_THAT(link, Not(HasSubstr(credential)));
    EXPECT_THAT(RequireTarget("Option").Require<KZPPanelOption>().m_lblAccount->Text(),
                Not(HasSubstr(credential)));
}

TEST_F(OptionsTest, TheManualMarksNotesAndStopsAtThirtyLines) {
    TapWhenReady("Option/btnTab3");
    TapWhenReady("btnManual");
    UntilShown("lines/1");
    EXPECT_THAT(RequireTarget("lines/0").Require<Label>().Text(), testing::EndsWith("player."));
    EXPECT_THAT(RequireTarget("lines/1").Require<Label>().Text(), testing::StartsWith("[00FFFF]※"));

    auto& manual = RequireTarget("PopupManual").Require<KZPCtrlPopupManual>();
    // Forty inserts on top of the manual's own lines go well past the limit of thirty.
    for (int line = 0; line < 40; ++line)
        manual.InsertText("more");
    EXPECT_EQ(manual.m_ctrlViewContent->GetVisibleChildCount(), 30);
}

} // namespace
} // namespace prxm2
