#include "engine/base/SafeWrite.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace engine {

std::error_code WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                const std::function<bool(WriteStep)>& fails) {
    std::error_code error;
    const auto step = [&](WriteStep which, auto succeeds) {
        if (!error && fails && fails(which))
            error = std::make_error_code(std::errc::io_error);
        if (!error && !succeeds() && !error)
            error = {errno, std::generic_category()};
    };
    std::string temporary = path.string() + ".XXXXXX";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, std::fclose);

    step(WriteStep::MakeFolders, [&] {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), error);
        return !error;
    });
    step(WriteStep::Open, [&] {
        const int descriptor = mkstemp(temporary.data());
        file.reset(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
        return file != nullptr;
    });
    step(WriteStep::Write, [&] {
        const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
        return written && std::fflush(file.get()) == 0;
    });
    step(WriteStep::Sync, [&] { return fsync(fileno(file.get())) == 0; });
    step(WriteStep::Rename, [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; });
    if (error && file)
        unlink(temporary.c_str());
    return error;
}

} // namespace engine
