#include "core/KZPGlobal.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "platform/AndroidManager.h"
#include "platform/FacebookManager.h"
#include "platform/KZPGPGSManager.h"
#include "platform/PushServiceManager.h"
#include "platform/RewardedAdsManager.h"
#include "platform/SecureStorage.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

using namespace testing;

class AuthListener : public Component {
public:
    std::vector<bool> answers;
    bool sawBackKey = false;

    void OnAuth(bool signedIn) { answers.push_back(signedIn); }
    void OnFrame() override {
        sawBackKey |= Input::WasKeyPressed(Key::Escape) || Input::WasKeyReleased(Key::Escape);
    }
};

ENGINE_COMPONENT(AuthListener, Component) {
    ENGINE_HANDLERS(OnAuth);
}

struct FakeKeyring : Keyring {
    std::optional<std::string> secret;
    bool isLocked = false;

    std::optional<std::string> Load() override { return isLocked ? std::nullopt : secret; }
    bool Store(const std::string& text) override { return !isLocked && secret.emplace(text) == text; }
};

class Platform : public CoreTest {
protected:
    static AuthListener& Listen(Event& event) {
        Object& object = Scenes::Persistent().AddChild();
        event.Add(object, "OnAuth");
        return object.Add<AuthListener>();
    }

    void ExpectNotLogged(const std::string& secret) { EXPECT_THAT(LogLines(), Each(Not(HasSubstr(secret)))); }
};

TEST_F(Platform, TheDeviceKeepsItsIdsAndLogsNoSecret) {
    const auto start = [&] {
        Layouts::Load("platform/managers.xml", Scenes::Active());
        RunFor(1);
        return std::pair(AndroidManager::inst().m_szUUID, PushServiceManager::inst().token);
    };
    const auto [uuid, token] = start();
    EXPECT_THAT(uuid, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(AndroidManager::inst().m_szNetworkCountry, "gb");
    Restart();
    EXPECT_EQ(start(), std::pair(uuid, token));
    ExpectNotLogged(uuid);
    ExpectNotLogged(token);

    AndroidManager::inst().PhoneInfo(R"({"DeviceID":"AB12","NetworkCountry":"KR"})");
    for (const char* malformed : {"[", "7", R"({"DeviceID":"x"})"})
        AndroidManager::inst().PhoneInfo(malformed);
    EXPECT_EQ(AndroidManager::inst().m_szDeviceID, "ab12");
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(Platform, OpensOnlyWebAndMailLinks) {
    std::vector<std::string> opened;
    Desktop::Get().launch = [&](const std::string& address) { opened.push_back(address); };
    for (const char* address :
         {"file:///etc/passwd", "--help", "", "javascript:x", "https://a\nb", "HTTPS://a/;b"})
        AndroidManager::inst().OpenWebSite(address);
    AndroidManager::inst().OpenGMail("help@a.example", "Hi&attach=/x", "1\n2");
    KZPGlobal::GoMarket();
    EXPECT_THAT(opened,
                ElementsAre("HTTPS://a/;b", "mailto:help@a.example?subject=Hi%26attach%3D%2Fx&body=1%0A2",
                            BuildSettings::Get().globalStoreUrl));
}

TEST_F(Platform, FacebookAlwaysAnswers) {
    FacebookManager& facebook = FacebookManager::inst();
    const AuthListener& listener = Listen(facebook.OnFacebookAuth);
    facebook.SignIn(); // automatically, with nobody signed in
    KZPDataManager::SetAutoLogin(false);
    facebook.SignIn();
    EXPECT_EQ(Time::Scale(), 0);
    Tap("btnCancel");
    facebook.SignIn();
    PressKey(Key::Escape);
    facebook.SignIn();
    Tap("btnSignIn");
    EXPECT_THAT(listener.answers, ElementsAre(false, false, false, true));
    EXPECT_FALSE(listener.sawBackKey);
    EXPECT_EQ(Time::Scale(), 1);
    ExpectNotLogged(facebook.GetUserID());

    Restart([] { BuildSettings::Get().productName = "PRXM2O"; });
    const AuthListener& oneStore = Listen(FacebookManager::inst().OnFacebookAuth);
    KZPDataManager::SetAutoLogin(false);
    FacebookManager::inst().SignIn();
    EXPECT_THAT(oneStore.answers, ElementsAre(false));
}

TEST_F(Platform, GoogleStaysSignedInAndKeepsItsId) {
    KZPGPGSManager::inst().SignIn();
    Tap("btnSignIn");
    const std::string id = KZPGPGSManager::inst().GetUserID();

    Restart();
    KZPGPGSManager& google = KZPGPGSManager::inst();
    const AuthListener& listener = Listen(google.OnGoogleAuth);
    google.SignIn();
    EXPECT_THAT(listener.answers, ElementsAre(true));
    google.SignOut();
    EXPECT_EQ(google.GetUserID(), KZPGPGSManager::kNoUserID);
    google.SignIn();
    Tap("btnSignIn");
    EXPECT_EQ(google.GetUserID(), id);
}

TEST_F(Platform, AnAdvertRewardsOnlyWhenWatchedAndThenReloads) {
    RewardedAdsManager& ads = RewardedAdsManager::inst();
    std::string events;
    ads.rewardedAd->opening.Add(ads, [&] { events += "opened "; });
    ads.rewardedAd->earnedReward.Add(ads, [&] { events += "rewarded "; });
    ads.rewardedAd->closed.Add(ads, [&] { events += "closed "; });
    ads.ShowAds(); // too early
    for (const auto& [seconds, button] : {std::pair(1, "btnClose"), std::pair(6, "btnCollect")}) {
        ASSERT_TRUE(RunUntil([&] { return ads.isLoaded; }));
        ads.ShowAds();
        ads.ShowAds();
        RunFor(seconds);
        Tap(button);
        EXPECT_FALSE(ads.isLoaded);
    }
    EXPECT_EQ(events, "opened closed opened rewarded closed ");
}

TEST_F(Platform, WithoutAKeyringSecretsAreKeptUnderAPrivateKeyFile) {
    const std::string form = SecureStorage::inst().Protect("pass,word\n비밀");
    EXPECT_THAT(form, MatchesRegex("[0-9A-Za-z]+"));
    EXPECT_NE(form, SecureStorage::inst().Protect("pass,word\n비밀"));
    EXPECT_EQ(std::filesystem::status(KZPFile::PersistentDataFolder() / "StorageKey").permissions(),
              std::filesystem::perms(0600));

    Restart();
    EXPECT_EQ(SecureStorage::inst().Unprotect(form), "pass,word\n비밀");
    std::string altered = form;
    altered[30] = altered[30] == '0' ? '1' : '0';
    for (const std::string& damaged :
         {altered, form.substr(0, 41), form + "0", std::string(), std::string("plain")})
        EXPECT_EQ(SecureStorage::inst().Unprotect(damaged), std::nullopt) << damaged;
}

TEST_F(Platform, TheKeyringIsPreferredAndMayComeAndGo) {
    Desktop::Get().keyring = std::make_unique<FakeKeyring>();
    auto& keyring = static_cast<FakeKeyring&>(*Desktop::Get().keyring);
    const SecureStorage& storage = SecureStorage::inst();
    const std::string first = storage.Protect("one");
    EXPECT_FALSE(std::filesystem::exists(KZPFile::PersistentDataFolder() / "StorageKey"));

    keyring.isLocked = true;
    EXPECT_EQ(storage.Unprotect(first), std::nullopt);
    const std::string second = storage.Protect("two");
    keyring.isLocked = false;
    EXPECT_EQ(storage.Unprotect(first), "one");
    EXPECT_EQ(storage.Unprotect(second), "two");
}

} // namespace
} // namespace prxm2
