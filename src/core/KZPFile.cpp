/*
 * Keeps small text files in one folder, which is held in the run state and must be set before a
 * path is built from it. Every write ends in the WriteBytes that takes a path, which replaces the
 * file and reports a failure. Local reads pass through ReadToEnd, which rejects damaged content,
 * and Read cuts its result to the first line. Shipped tables are read from the assets instead,
 * without the damage check or the log.
 */
#include "core/KZPFile.h"

#include <set>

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
    /// The files whose fault has been logged in this run. A file in trouble is often read or written again.
    std::set<std::filesystem::path> faulty;
};

// The insertion succeeds only for a path not yet in the set. Reads and writes share that set, so
// after a logged read fault a failed write of the same file is not logged.
void ReportOnce(const std::filesystem::path& path, std::string_view message) {
    if (RunState<LocalFiles>().faulty.insert(path).second)
        Utils::LogError("KZPFile", message);
}

std::string NameOf(const std::filesystem::path& path) {
    return path.filename().string();
}

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    const std::error_code error = WriteFileSafely(path, bytes);
    if (error)
        ReportOnce(path, fmt::format("cannot write {}: {}", NameOf(path), error.message()));
    return !error;
}

bool WriteBytes(std::string_view name, std::string_view bytes) {
    return WriteBytes(KZPFile::GetPathForDocumentsFile(name), bytes);
}

// Puts a byte-order mark before the text and a line break after it. Each unit is split by hand,
// low byte first, so the machine's own byte order doesn't matter: "A" becomes 41 00, and the mark
// FF FE.
std::string Utf16Bytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : u"\uFEFF" + ToUtf16(text) + u"\n")
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

// A failed read stays nothing, distinct from the empty text of an empty file; ReadToEnd words its
// log message by that difference.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

/// Every local file is text that the game wrote, so anything else is damage.
bool IsText(std::string_view text) {
    // Malformed UTF-8 doesn't survive decoding and encoding unchanged. A zero byte is valid UTF-8
    // and would survive, so it is looked for separately.
    return text.find('\0') == text.npos && EncodeUtf8(DecodeUtf8(text)) == text;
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

// An empty file gives nothing, but one written with empty data holds a line break and gives an
// empty string. Text without a line break is returned whole.
std::optional<std::string> KZPFile::Read(std::string_view a_szFileName) {
    const std::optional<std::string> text = ReadToEnd(a_szFileName);
    if (!text || text->empty())
        return std::nullopt;
    return text->substr(0, text->find_first_of("\r\n"));
}

std::optional<std::string> KZPFile::ReadToEnd(std::string_view a_szFileName) {
    const std::filesystem::path path = GetPathForDocumentsFile(a_szFileName);
    // With an error code the check doesn't throw. If it fails, the file counts as missing, and
    // neither case is logged.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing))
        return std::nullopt;
    std::optional<std::string> text = ReadText(path);
    if (text && IsText(*text))
        return text;
    ReportOnce(path,
               text ? NameOf(path) + " is damaged, and is read as empty" : "cannot read " + NameOf(path));
    return std::nullopt;
}

std::optional<std::string> KZPFile::ResourcesRead(std::string_view a_szFileName) {
    return ReadText(AssetPath(fmt::format("tables/{}.txt", a_szFileName)));
}

} // namespace prxm2
