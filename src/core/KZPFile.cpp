#include "core/KZPFile.h"

#include <fmt/core.h>

#include "core/Utils.h"
#include "engine/base/Files.h"
#include "engine/base/SafeWrite.h"
#include "engine/base/Unicode.h"
#include "engine/scene/RunState.h"

namespace prxm2 {
namespace {

struct LocalFiles {
    std::filesystem::path folder;
};

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    const std::error_code error = WriteFileSafely(path, bytes);
    if (error)
        Utils::LogError("KZPFile",
                        fmt::format("cannot write {}: {}", path.filename().string(), error.message()));
    return !error;
}

bool WriteBytes(std::string_view name, std::string_view bytes) {
    return WriteBytes(KZPFile::GetPathForDocumentsFile(name), bytes);
}

std::string Utf16Bytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : u"\uFEFF" + ToUtf16(text) + u"\n")
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

} // namespace

void KZPFile::SetFolder(std::filesystem::path folder) {
    RunState<LocalFiles>().folder = std::move(folder);
}

std::filesystem::path KZPFile::GetPathForDocumentsFile(std::string_view a_szFileName) {
    return RunState<LocalFiles>().folder / a_szFileName;
}

std::filesystem::path KZPFile::PersistentDataFolder() {
    return GetPathForDocumentsFile("files");
}

bool KZPFile::Write(std::string_view a_szFileName, std::string_view a_szData) {
    return WriteBytes(a_szFileName, std::string(a_szData) + "\n");
}

bool KZPFile::WriteByUnicode(std::string_view a_szFileName, std::string_view a_szData) {
    return WriteBytes(a_szFileName, Utf16Bytes(a_szData));
}

bool KZPFile::WriteFileByUnicode(const std::filesystem::path& file, std::string_view a_szData) {
    return WriteBytes(file, Utf16Bytes(a_szData));
}

std::optional<std::string> KZPFile::Read(std::string_view a_szFileName) {
    const std::optional<std::string> text = ReadToEnd(a_szFileName);
    if (!text || text->empty())
        return std::nullopt;
    return text->substr(0, text->find_first_of("\r\n"));
}

std::optional<std::string> KZPFile::ReadToEnd(std::string_view a_szFileName) {
    return ReadText(GetPathForDocumentsFile(a_szFileName));
}

std::optional<std::string> KZPFile::ResourcesRead(std::string_view a_szFileName) {
    return ReadText(AssetPath(fmt::format("tables/{}.txt", a_szFileName)));
}

} // namespace prxm2
