/*
 * Runs the game's managers against a server in the same process, with no screens. The constructor
 * starts the client once the engine exists, and SignIn founds a club on the server and loads it
 * into the club manager.
 */
#include "tests/support/ClubRun.h"

#include "app/ClubWiring.h"
#include "app/MainScene.h"
#include "core/KZPFile.h"
#include "engine/xml/Layouts.h"
#include "tests/support/ServerUser.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

KZPWebServer& StartClient(const std::filesystem::path& folder) {
    // The folder and the server address are set before the layouts create the managers.
    KZPFile::SetFolder(folder);
    BuildSettings::Get().UseServer(InProcessServer::BaseUrl());
    Layouts::Load("core/data.xml", Scenes::Active());
    for (const char* file : ManagerLayouts())
        Layouts::Load(file, Scenes::Active());

    // With no screen to show, the screen manager only notes which one is asked for.
    KZPPanelManager::inst().SetEnabled(false);
    Object& indicator = Layouts::Load("net/loading.xml", Scenes::Active());
    indicator.Hide();
    KZPCtrlManager::inst().m_ctrlList[Index(eCtrl::Loading)] = indicator.Require<KZPCtrl>();
    ConnectClub();
    return KZPWebServer::inst();
}

} // namespace

ClubRun::ClubRun() : TestRun({.http = &host}), web(StartClient(folder.Path())), club(KZPClubManager::inst()) {
    Toasts::Connect(this);
}

void ClubRun::SignIn(const std::string& clubName) {
    const ServerUser founder(host.Game(), clubName);
    club.SetMyClubID(founder.clubId);
    // The club loads over several frames, and its id only matches once the reply has arrived.
    if (!RunUntil([&] { return club.GetClubINT(eKZPMSGClubInfo::ID) == founder.clubId; }))
        throw DataError("the club did not load");
}

} // namespace prxm2
