#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace prxm2 {

/// Copies a page shipped with the game, such as "pages/terms.html", to the persistent data folder, with the
/// picture and the script of the same name if it has them, and gives the copy's path. Nothing when it cannot,
/// and for a name that is not an HTML file's or that would lead out of either folder.
std::optional<std::filesystem::path> CopyStoredPage(const std::string& name);

} // namespace prxm2
