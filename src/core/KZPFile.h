#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace prxm2 {

/// The small local files, each read and written whole.
class KZPFile {
public:
    /// Where they lie. The application sets it before anything is read.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path GetPathForDocumentsFile(std::string_view a_szFileName);

    /// The folder for other lasting data, inside that of the local files.
    static std::filesystem::path PersistentDataFolder();

    /// Replaces the file with the text and a line break. On failure the old file stays whole, an error is
    /// logged (once a run for each file), and the result is false.
    static bool Write(std::string_view a_szFileName, std::string_view a_szData);
    static bool WriteByUnicode(std::string_view a_szFileName, std::string_view a_szData); ///< as UTF-16
    /// The same, to a file outside the local folder: a table of the game's that the look editor rewrites.
    static bool WriteFileByUnicode(const std::filesystem::path& file, std::string_view a_szData);

    /// The first line. Nothing when the file is missing, empty, unreadable or not text; the last two are
    /// logged once a run.
    static std::optional<std::string> Read(std::string_view a_szFileName);
    static std::optional<std::string> ReadToEnd(std::string_view a_szFileName);

    /// A text resource shipped with the game, such as "Player".
    static std::optional<std::string> ResourcesRead(std::string_view a_szFileName);
};

} // namespace prxm2
