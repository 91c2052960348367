#pragma once

#include <filesystem>

#include "core/Prelude.h"

namespace prxm2 {

struct GameOptions {
    std::filesystem::path dataDir; ///< where the local files lie
};

/// Sets the game up in the running engine, and loads its first scene.
void StartGame(const GameOptions& options);

} // namespace prxm2
