#include "club/KZPClubManager.h"
#include "core/KZPFile.h"
#include "lobby/login/KZPPanelLogin.h"
#include "lobby/login/RememberedLogin.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using LoginTest = GameTest;

std::string LoginFile() {
    return KZPFile::Read("Login.inl").value_or("");
}

TEST_F(LoginTest, AnUnreadableFileIsEmptiedAndFirstUseRuns) {
    Start();
    for (const char* line : {",,", "guest,,", "1", "5,,", "-1,,", "0,a,b,c", "0,coach,not protected"}) {
        SCOPED_TRACE(line);
        KZPFile::Write("Login.inl", line);
        Start();
        UntilShown("PopupLanguage");
        EXPECT_EQ(LoginFile(), "");
    }
}

TEST_F(LoginTest, ThePasswordIsProtectedAndACommaNeverShiftsTheFields) {
    Start();
    RememberedLogin{eKZPLogin::Dev, "coach", "top,secret"}.Save();
    EXPECT_THAT(LoginFile(), testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(RememberedLogin::Load().value().password, "top,secret");

    RememberedLogin{eKZPLogin::Dev, "coach", ""}.Save();
    EXPECT_EQ(LoginFile(), "0,coach,");
    RememberedLogin{eKZPLogin::Guest, "co,ach", "secret"}.Save();
    EXPECT_EQ(LoginFile(), "1,,");
}

TEST_F(LoginTest, AGuestClubBelowZeroIsNoClub) {
    Start();
    RememberedLogin{.kind = eKZPLogin::Guest}.Save();
    for (int ask = 0; ask < 2; ++ask) {
        server.Spoil(eKZPMessage::GuestLogin,
                     InProcessServer::Fault::Reply(
                         R"({"Message":3000000,"ResultNumber":0,"Param":0,"Login":["guest","-1"]})"));
    }
    Start();
    UntilShown("CreateClub");
    EXPECT_EQ(server.CountCalls(eKZPMessage::GuestLogin), 2);
}

class LinkGuestTest : public SignedInTest, public testing::WithParamInterface<eKZPLogin> {
protected:
    static void AskToLink() {
        KZPPanelManager& screens = KZPPanelManager::inst();
        screens.GetPanel<KZPPanelLogin>(eKZPPanel::Login)->m_eGuestChangeLogin = GetParam();
        screens.SetCurPanel(eKZPPanel::Login);
    }
};

TEST_P(LinkGuestTest, TheClubMovesToTheSocialLoginUnlessThatIsCancelled) {
    const int clubId = KZPClubManager::inst().m_nMyClubID;
    AskToLink();
    TapWhenReady("SignInDialog/btnCancel");
    TapWhenReady("btnGuest");
    UntilShown("Home");

    AskToLink();
    TapWhenReady("btnSignIn");
    UntilShown("Home");

    Start();
    UntilShown("Home");
    EXPECT_EQ(KZPDataManager::GetLogin(), GetParam());
    EXPECT_EQ(KZPClubManager::inst().m_nMyClubID, clubId);
}

INSTANTIATE_TEST_SUITE_P(Login, LinkGuestTest, testing::Values(eKZPLogin::Google, eKZPLogin::Facebook),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

} // namespace
} // namespace prxm2
