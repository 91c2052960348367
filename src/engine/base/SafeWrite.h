#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace engine {

enum class WriteStep { MakeFolders, Open, Write, Sync, Rename };

/// Replaces a file whole or not at all: the bytes go to a temporary file, which is synced and then renamed.
/// Missing folders are made, and only the user can read the file. The temporary files that killed writers
/// left beside it are removed. `fails` lets a test break any one step.
std::error_code WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                const std::function<bool(WriteStep)>& fails = {});

} // namespace engine
