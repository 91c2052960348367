#include "lobby/webview/StoredPage.h"

#include "core/KZPFile.h"
#include "engine/base/Files.h"
#include "engine/base/SafeWrite.h"
#include "engine/base/Strings.h"

namespace prxm2 {
namespace {

namespace fs = std::filesystem;

// Written whole, as every local file is, so that a game killed while copying never leaves half a page.
bool CopyAsset(const fs::path& name) {
    const std::optional<std::string> bytes = ReadFile(AssetPath(name));
    return bytes && !WriteFileSafely(KZPFile::PersistentDataFolder() / name, *bytes);
}

} // namespace

std::optional<fs::path> CopyStoredPage(const std::string& name) {
    const fs::path page(name);
    if (page.is_absolute() || Contains(name, "..") || name.find('\0') != name.npos ||
        page.extension() != ".html")
        return std::nullopt;
    for (const char* extension : {".jpg", ".js"})
        CopyAsset(fs::path(page).replace_extension(extension));
    if (!CopyAsset(page))
        return std::nullopt;
    return KZPFile::PersistentDataFolder() / page;
}

} // namespace prxm2
