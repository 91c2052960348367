/*
 * Loads the match engine's shared library and turns its exported names into typed function
 * pointers. Load opens the file, has Bind look up the entry points, and hands out the table only
 * if it is complete, so its users need not test single pointers.
 */
#include "live/marshalling/EngineLibrary.h"

#include <dlfcn.h>

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace prxm2 {
namespace {

void* Open(const std::string& file) {
    // A bare file name given to dlopen is looked up on the system's search path; the full path of
    // the shipped copy bypasses that search.
    const std::filesystem::path shipped = InstallFolder() / "lib" / file;
    std::error_code error;
    // RTLD_NOW resolves the library's own undefined symbols here, so an unmet dependency fails the
    // load and not a later call in mid-match. The error_code overload keeps exists() from
    // throwing.
    return dlopen(std::filesystem::exists(shipped, error) ? shipped.c_str() : file.c_str(), RTLD_NOW);
}

/// Fills in every entry point, and gives the name of the first that is missing, if any.
const char* Bind(void* handle, EngineLibrary& library) {
    const char* missing = nullptr;
    // The function type is deduced from the member, and dlsym cannot check it: the declarations in
    // EngineLibrary must match the library's real signatures.
    const auto bind = [&]<typename Function>(Function*& entry, const char* name) {
        entry = reinterpret_cast<Function*>(dlsym(handle, name));
        if (!entry && !missing)
            missing = name;
    };
    bind(library.setClubData, "Interface_SetClubData");
    bind(library.setArticlesData, "Interface_SetArticlesData");
    bind(library.setPRData, "Interface_SetPRData");
    bind(library.createFootballGame, "Interface_CreateFootballGame");
    bind(library.updateFootballGame, "Interface_UpdateFootballGame");
    bind(library.getPRData, "Interface_GetPRData");
    bind(library.getBallData, "Interface_GetBallData");
    bind(library.getGameStateData, "Interface_GetGameStateData");
    bind(library.articlesDataChange, "Interface_ArticlesDataChange");
    bind(library.getPRDataFinal, "Interface_GetPRDataFinal");
    bind(library.destroyFootballGame, "Interface_DestroyFootballGame");
    bind(library.setPlayerSwap, "Interface_SetPlayerSwap");
    bind(library.setStatDataByType, "Interface_SetStatDataByType");
    bind(library.getDebugData, "Interface_GetDebugData");
    return missing;
}

void LogFailure(std::string_view reason) {
    WriteLog(LogLevel::Error, fmt::format(" [KZPLiveMarshalling] Cannot load the match engine: {}", reason));
}

} // namespace

std::optional<EngineLibrary> EngineLibrary::Load(const std::string& file) {
    void* const handle = Open(file);
    if (!handle) {
        // dlerror describes the latest failure and clears it when read, so no other dl call may
        // come in between.
        LogFailure(dlerror());
        return std::nullopt;
    }
    EngineLibrary library;
    if (const char* missing = Bind(handle, library)) {
        LogFailure(fmt::format("{} has no entry point {}", file, missing));
        dlclose(handle);
        return std::nullopt;
    }
    // The handle is dropped without dlclose, because the pointers in the table are valid only
    // while the library stays loaded.
    return library;
}

} // namespace prxm2
