/*
 * Loads whole files, turns their bytes into UTF-8 text, and locates shipped files from where the
 * running program lies.
 */
#include "engine/base/Files.h"

#include <fstream>

#include "engine/base/Unicode.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A read that comes up short sets the stream's fail state, so a partly read file gives
    // nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::string DecodeText(std::string_view bytes) {
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF"))
        return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));

    std::u16string units;
    // Starts after the two-byte mark and drops an odd last byte. FF FE 41 00 yields the single
    // unit 0x0041.
    for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const auto low = static_cast<unsigned char>(bytes[littleEndian ? at : at + 1]);
        const auto high = static_cast<unsigned char>(bytes[littleEndian ? at + 1 : at]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return FromUtf16(units);
}

const std::filesystem::path& InstallFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        // A program at /opt/game/bin/app gives /opt/game. If the link cannot be read the folder is
        // empty, which makes asset paths relative.
        return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    }();
    return folder;
}

std::filesystem::path AssetPath(const std::filesystem::path& name) {
    return InstallFolder() / "share/prxm2" / name;
}

} // namespace engine
