#pragma once

#include <filesystem>
#include <string>

#include "core/Prelude.h"

namespace prxm2 {

struct GameOptions {
    std::filesystem::path dataDir;       ///< where the local files lie
    std::string serverUrl;               ///< in place of the base URL that the game was built with
    std::string scene = "Scene_Opening"; ///< the first scene: "Tool_Live" is the main scene with a test match
};

/// Sets the game up in the running engine, and loads its first scene.
void StartGame(const GameOptions& options);

} // namespace prxm2
