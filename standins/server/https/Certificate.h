#pragma once

#include <filesystem>

namespace prxm2::server {

/// A self-signed certificate for the loopback address. A client trusts it by being given `publicFile`.
struct Certificate {
    std::filesystem::path publicFile;
    std::filesystem::path keyFile;

    /// The one in that folder, which is made on first use and again when it does not load. Throws DataError
    /// when it cannot be written.
    static Certificate In(const std::filesystem::path& folder);
};

} // namespace prxm2::server
