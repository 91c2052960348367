/*
 * Writes a file through a temporary neighbour, so that a reader of the final name finds the old
 * bytes or the new ones. The steps run in a fixed order, and the first error turns the later ones
 * into no-ops and is what the caller gets. The writer locks its temporary file, and that lock is
 * how other writers tell a file in use from one left behind.
 */
#include "engine/base/SafeWrite.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

/// A temporary file is named after the file that it replaces, this mark, and what mkstemp fills in.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kUnique = "XXXXXX";

// For "a.json" the start "a.json.tmp-" has 11 characters, so a name of 17 that begins with it
// matches.
bool IsTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& path) {
    const std::string name = candidate.filename().string();
    const std::string start = path.filename().string().append(kTemporaryMark);
    return name.size() == start.size() + kUnique.size() && name.starts_with(start);
}

/// A writer that was killed leaves its temporary file behind. A live writer holds a lock on its own, so one
/// that can be locked is left over, and goes. Nothing else in the folder is touched.
void RemoveLeftovers(const std::filesystem::path& path) {
    std::error_code error;
    // Paths are gathered first, so that nothing is unlinked while the folder is still being read.
    std::vector<std::filesystem::path> leftovers;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsTemporaryOf(entry.path(), path) && entry.is_regular_file(error) && !entry.is_symlink(error))
            leftovers.push_back(entry.path());
    }
    for (const std::filesystem::path& leftover : leftovers) {
        const int descriptor = open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        // A lock belongs to one opening of a file, so the temporary file that this very call has
        // locked also refuses here and survives.
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            unlink(leftover.c_str());
        close(descriptor);
    }
}

} // namespace

std::error_code WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                const std::function<bool(WriteStep)>& fails) {
    std::error_code error;
    const auto step = [&](WriteStep which, auto succeeds) {
        if (!error && fails && fails(which))
            error = std::make_error_code(std::errc::io_error);
        // Making folders sets `error` itself, and errno must not overwrite that.
        if (!error && !succeeds() && !error)
            error = {errno, std::generic_category()};
    };
    std::string temporary = path.string().append(kTemporaryMark).append(kUnique);
    bool created = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, std::fclose);

    step(WriteStep::MakeFolders, [&] {
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), error);
        return !error;
    });
    step(WriteStep::Open, [&] {
        const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
        if (descriptor < 0)
            return false;
        created = true;
        if (flock(descriptor, LOCK_EX) == 0)
            file.reset(fdopen(descriptor, "wb"));
        if (!file) {
            // Closing may change errno, which `step` reads afterwards.
            const int reason = errno;
            close(descriptor);
            errno = reason;
        }
        return file != nullptr;
    });
    if (!error)
        RemoveLeftovers(path);
    step(WriteStep::Write, [&] {
        // fwrite returns 0 for a size of 0, so empty content is let through without it.
        const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
        // fsync covers what the kernel has received, so the stdio buffer must be flushed first.
        return written && std::fflush(file.get()) == 0;
    });
    step(WriteStep::Sync, [&] { return fsync(fileno(file.get())) == 0; });
    step(WriteStep::Rename, [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; });
    if (error && created)
        unlink(temporary.c_str());
    return error;
}

} // namespace engine
