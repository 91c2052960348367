#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a regular file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// UTF-8 text from a file's bytes. A byte-order mark selects UTF-16 or UTF-8, and is dropped.
std::string DecodeText(std::string_view bytes);

/// The folder above the running program's own, which holds `lib/` and `share/`.
const std::filesystem::path& InstallFolder();

/// The path of a file shipped with the game, such as "tables/Player.txt".
std::filesystem::path AssetPath(const std::filesystem::path& name);

} // namespace engine
