#pragma once

#include <optional>
#include <string>

#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

/// The entry points of a loaded match engine. Only `KZPLiveMarshalling` calls them.
struct EngineLibrary {
    /// Loads `file` from the game's own `lib` folder, or else from the system's search path, and keeps
    /// it loaded for the rest of the run. When it or any entry point is missing, logs one error and gives
    /// nothing.
    static std::optional<EngineLibrary> Load(const std::string& file);

    void (*setClubData)(int32_t, KZP_CLUB) = nullptr;
    void (*setArticlesData)(int32_t, KZP_TACTICS) = nullptr;
    void (*setPRData)(int32_t, KZP_PLAYER) = nullptr;
    int32_t (*createFootballGame)() = nullptr;
    void (*updateFootballGame)(float) = nullptr;
    void (*getPRData)(int32_t, sPlayerData*) = nullptr;
    void (*getBallData)(sBallData*) = nullptr;
    void (*getGameStateData)(sGameState*) = nullptr;
    void (*articlesDataChange)(int32_t, KZP_TACTICS) = nullptr;
    void (*getPRDataFinal)(int32_t, sPlayerData*) = nullptr;
    void (*destroyFootballGame)() = nullptr;
    void (*setPlayerSwap)(int32_t, int32_t) = nullptr;
    void (*setStatDataByType)(int32_t, int32_t) = nullptr;
    void (*getDebugData)(sDebugData*) = nullptr;
};

} // namespace prxm2
