/*
 * Sets up the client that the network tests drive, without its screens. LoadClient loads the
 * managers and two controls, then ClientTest puts itself in as the club and as the receiver of
 * toasts. NetTest adds a server in this process and takes over the session of a user already
 * signed in there.
 */
#include "tests/net/NetTest.h"

#include "core/KZPFile.h"
#include "engine/xml/Layouts.h"
#include "platform/AndroidManager.h"
#include "platform/PushServiceManager.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

KZPWebServer& LoadClient(const std::filesystem::path& folder, const std::string& baseUrl) {
    KZPFile::SetFolder(folder);
    BuildSettings::Get().UseServer(baseUrl);
    for (const char* file : {"core/data.xml", "core/managers.xml", "platform/managers.xml",
                             "net/managers.xml", "ui/managers.xml"})
        Layouts::Load(file, Scenes::Active());
    KZPPanelManager::inst().SetEnabled(false);
    KZPDataManager::SetCurrentLang(eDataString::ENG);

    KZPCtrlManager& controls = KZPCtrlManager::inst();
    for (const auto& [id, file] :
         {std::pair{eCtrl::Loading, "net/loading.xml"}, {eCtrl::PopupMsg, "ui/message_box.xml"}}) {
        controls.m_ctrlList[Index(id)] = Layouts::Load(file, controls.GetObject()).Require<KZPCtrl>();
        controls.GetCtrl(id).Hide();
    }
    return KZPWebServer::inst();
}

} // namespace

// LoadClient runs while web is being initialised: after folder exists, and before indicator looks
// up the loading control that it puts in the list.
ClientTest::ClientTest(const RunOptions& options, const std::string& baseUrl)
    : EngineTest(options), web(LoadClient(folder.Path(), baseUrl)),
      indicator(KZPCtrlManager::inst().GetCtrl<KZPCtrlLoading>(eCtrl::Loading)) {
    web.m_club = this;
    Toasts::Connect(this);
    AndroidManager& device = AndroidManager::inst();
    PushServiceManager& push = PushServiceManager::inst();
    // The device values are set after these frames, so that nothing done in the managers' first
    // two frames can overwrite them.
    Frames(2);
    device.m_szDeviceID = "device";
    device.m_szNetworkCountry = "kr";
    push.token = "token";
}

void ClientTest::Settle() {
    // A waiting request takes the free slot within the frame.
    EXPECT_TRUE(RunUntil([&] { return web.IsValidRequest(); }));
}

// A network failure is recognised by its text, client message 0 in the language LoadClient chose.
int ClientTest::CountNetworkToasts() const {
    return static_cast<int>(std::ranges::count(toasts, KZPDataManager::GetClientMessage(0)));
}

NetTest::NetTest() : ClientTest({.http = &host}, InProcessServer::BaseUrl()) {
    using enum eKZPMessage;
    web.m_szLoginKey = user.loginKey;
    clubId = user.clubId;
    dailyCount = user.dailyCount;
    for (const eKZPMessage message : {HomeInfo, MyClubState, MyClubInfo, BuySP})
        web.m_replies.Add(message, [this](const Reply& reply) { handled.push_back(reply.Message()); });
}

std::vector<std::string> NetTest::Posted() const {
    std::vector<std::string> names;
    // The stem drops folders and extension, so an address ending in /a/HomeInfo.b gives HomeInfo.
    for (const HttpRequest& request : host.Requests())
        names.push_back(std::filesystem::path(request.url).stem());
    return names;
}

} // namespace prxm2
