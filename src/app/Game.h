#pragma once

#include <filesystem>
#include <string>

#include "core/Prelude.h"

namespace prxm2 {

struct GameOptions {
    std::filesystem::path dataDir;  ///< where the local files lie
    std::string serverUrl;          ///< in place of the base URL that the game was built with
    std::filesystem::path tableDir; ///< an absolute folder of tables in place of the shipped ones
    /// The first scene: "Tool_Live" is the main scene with a test match, "Tool_Customizing" the look editor.
    std::string scene = "Scene_Opening";
};

/// Sets the game up in the running engine, and loads its first scene.
void StartGame(const GameOptions& options);

} // namespace prxm2
