#include "app/Game.h"

#include "app/MainScene.h"
#include "core/BuildSettings.h"
#include "core/KZPDataManager.h"
#include "core/KZPFile.h"
#include "engine/xml/Layouts.h"

namespace prxm2 {
namespace {

constexpr const char* kToolScene = "Tool_Live";
constexpr const char* kLookEditorScene = "Tool_Customizing";

} // namespace

void StartGame(const GameOptions& options) {
    KZPFile::SetFolder(options.dataDir);
    if (!options.tableDir.empty())
        KZPDataManager::SetTableFolder(options.tableDir);
    if (!options.serverUrl.empty())
        BuildSettings::Get().UseServer(options.serverUrl);
    // The tool scene is for developers, and its controls show only in development mode.
    if (options.scene == kToolScene)
        BuildSettings::Get().isDevelopMode = true;
    Scenes::Define("Scene_Opening", {[](Object& root) { Layouts::Load("app/opening.xml", root); }});
    Scenes::Define("Scene_Main", MainSceneSteps());
    // The main scene under another name, where the development display offers a match at once.
    Scenes::Define(kToolScene, MainSceneSteps());
    Scenes::Define(kLookEditorScene, LookEditorSteps());
    Scenes::Load(options.scene);
}

} // namespace prxm2
