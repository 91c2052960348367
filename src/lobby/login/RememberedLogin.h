#pragma once

#include <optional>
#include <string>

#include "core/KZPDataManager.h"

namespace prxm2 {

/// The last sign-in, kept in "Login.inl" with its password protected by secure storage.
struct RememberedLogin {
    eKZPLogin kind = eKZPLogin::Dev;
    std::string account;
    std::string password;

    /// Nothing when there is none. A file that cannot be understood is emptied.
    static std::optional<RememberedLogin> Load();
    static void Forget();

    /// An account with a comma would shift the fields, so it is left out, and so is its password.
    void Save() const;
};

} // namespace prxm2
