#include "app/Game.h"

#include "app/MainScene.h"
#include "core/BuildSettings.h"
#include "core/KZPFile.h"
#include "engine/xml/Layouts.h"

namespace prxm2 {

void StartGame(const GameOptions& options) {
    KZPFile::SetFolder(options.dataDir);
    if (!options.serverUrl.empty())
        BuildSettings::Get().UseServer(options.serverUrl);
    Scenes::Define("Scene_Opening", {[](Object& root) { Layouts::Load("app/opening.xml", root); }});
    Scenes::Define("Scene_Main", MainSceneSteps());
    // The main scene under another name, where the development display offers a match at once.
    Scenes::Define("Tool_Live", MainSceneSteps());
    Scenes::Load(options.scene);
}

} // namespace prxm2
