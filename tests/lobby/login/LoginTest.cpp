/*
 * Covers how a login is remembered in Login.inl, what a start does with it, and how a guest's club
 * moves to a social login. Most tests prepare the file or spoil coming server replies, call Start
 * again and look at the screen that the game reaches. Spoilt replies are queued before the start
 * that is to receive them.
 */
#include <regex>

#include "club/KZPClubManager.h"
#include "core/KZPFile.h"
#include "lobby/login/KZPPanelLogin.h"
#include "lobby/login/RememberedLogin.h"
#include "net/KZPWebServer.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using LoginTest = GameTest;

// A missing file and an emptied one both read as "".
std::string LoginFile() {
    return KZPFile::Read("Login.inl").value_or("");
}

TEST_F(LoginTest, AnUnreadableFileIsEmptiedAndFirstUseRuns) {
    Start();
    // The lines have a kind that is no number or out of range, too few or too many fields, or a
    // password that was never enciphered. Each must lead to the language popup, as on first use.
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
    // A guest is saved without name or password, so the comma in this name cannot add a field.
    RememberedLogin{eKZPLogin::Guest, "co,ach", "secret"}.Save();
    EXPECT_EQ(LoginFile(), "1,,");
}

TEST_F(LoginTest, AGuestClubBelowZeroIsNoClub) {
    Start();
    RememberedLogin{.kind = eKZPLogin::Guest}.Save();
    // The client asks twice before it gives up, so both replies have to carry the club -1.
    for (int ask = 0; ask < 2; ++ask) {
        server.Spoil(eKZPMessage::GuestLogin,
                     InProcessServer::Fault::Reply(
                         R"({"Message":3000000,"ResultNumber":0,"Param":0,"Login":["guest","-1"]})"));
    }
    Start();
    UntilShown("CreateClub");
    EXPECT_EQ(server.CountCalls(eKZPMessage::GuestLogin), 2);
}

// A club's data that cannot be read, or whose login key could not encipher a call, leaves the player signed
// out where he was, and a start again signs in.
TEST_F(LoginTest, UnfitClubDataOpensNoHome) {
    SignInNewClub();
    // Each pair is a pattern and its replacement: a Daily row cut to one field, one with too short
    // a last field, and a ClubInfo row whose first 31 fields are kept by $1 while the 32nd becomes
    // x. The last pattern contains )" and so needs the re delimiter.
    const std::pair<const char*, const char*> spoilings[] = {
        {R"("Daily":\[[^\]]*\])", R"("Daily":["1"])"},
        {R"("Daily":\[[^\]]*\])", R"("Daily":["2026-12-30 08:00:00","3","0","0","short"])"},
        // The club's attacking style, which the tactics take at once.
        {R"re("ClubInfo":\[((?:"[^"]*",){31})"[^"]*")re", R"re("ClubInfo":[$1"x")re"},
    };
    for (const auto& [part, spoilt] : spoilings) {
        SCOPED_TRACE(spoilt);
        server.Spoil(eKZPMessage::MyClubTotalData, {.rewrite = [part, spoilt](std::string body) {
                         return std::regex_replace(body, std::regex(part), spoilt);
                     }});
        Start();
        // A fixed wait, since the expected outcome is that no other screen opens.
        RunFor(5);
        EXPECT_EQ(KZPPanelManager::inst().m_eCurPanel, eKZPPanel::Login);
        EXPECT_THAT(TakeErrors(),
                    testing::Contains(testing::HasSubstr("The reply to MyClubTotalData is unfit")));
    }
    Start();
    UntilShown("Home");
}

class LinkGuestTest : public SignedInTest, public testing::WithParamInterface<eKZPLogin> {
protected:
    static void AskToLink() {
        KZPPanelManager& screens = KZPPanelManager::inst();
        // The login to link to is set before the panel is shown, so that the login screen opens to
        // link the guest and not to sign in afresh.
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

    // A new start shows that the link was remembered: the same club comes back under the new kind
    // of login.
    Start();
    UntilShown("Home");
    EXPECT_EQ(KZPDataManager::GetLogin(), GetParam());
    EXPECT_EQ(KZPClubManager::inst().m_nMyClubID, clubId);
}

INSTANTIATE_TEST_SUITE_P(Login, LinkGuestTest, testing::Values(eKZPLogin::Google, eKZPLogin::Facebook),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

} // namespace
} // namespace prxm2
