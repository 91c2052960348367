#include "lobby/webview/StoredPage.h"

#include "core/KZPFile.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace prxm2 {
namespace {

namespace fs = std::filesystem;

bool CopyAsset(const fs::path& name) {
    const fs::path copy = KZPFile::PersistentDataFolder() / name;
    std::error_code error;
    if (!fs::is_regular_file(AssetPath(name), error))
        return false;
    // An earlier copy is as read-only as the installed file was.
    fs::remove(copy, error);
    fs::create_directories(copy.parent_path(), error);
    return fs::copy_file(AssetPath(name), copy, error);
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
