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
    Scenes::Load("Scene_Opening");
}

} // namespace prxm2
