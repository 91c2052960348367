#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/driver/Journey.h"

namespace prxm2 {

/// Shows every registered screen, and then every popup over Home, in each of the six languages, and gives
/// what ScreenFaults finds in each as "screen, language: fault". It ends on Home in the language that it
/// found. With a folder, it also films each and writes one contact sheet a language there, named after the
/// language and the canvas's size.
std::vector<std::string> VisitEveryScreen(Journey& journey, const std::filesystem::path& sheets = {});

} // namespace prxm2
