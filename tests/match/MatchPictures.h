#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/input/InputEvent.h"
#include "tests/support/TestRun.h"

namespace prxm2 {

/// With PRXM2_MATCH_PICTURES naming a folder, saves there what `run` shows, in English and in Arabic.
/// `open` opens it again in each language, since texts that the code sets keep their language.
inline void MatchPicture(TestRun& run, const std::string& name, const std::function<void()>& open) {
    const char* folder = std::getenv("PRXM2_MATCH_PICTURES");
    if (!folder)
        return;
    run.SaveScreenshot(std::filesystem::path(folder) / (name + "-en.png"));
    // The languages go round English, Portuguese, Indonesian, Persian, Arabic and Korean.
    for (int press = 0; press < 4; ++press)
        run.PressKey(Key::F4);
    open();
    run.SaveScreenshot(std::filesystem::path(folder) / (name + "-ar.png"));
    for (int press = 0; press < 2; ++press)
        run.PressKey(Key::F4);
    open();
}

} // namespace prxm2
