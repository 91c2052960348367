#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/DataError.h"

namespace engine {

/// A new, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "prxm2-XXXXXX";
        if (!mkdtemp(name.data()))
            throw DataError("cannot make a temporary folder");
        m_path = name;
    }

    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace engine
