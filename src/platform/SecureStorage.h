#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"

namespace prxm2 {

/// Turns a secret into a form that may be stored. The key lies in the user's keyring, or without one in a
/// file that only the user can read.
class SecureStorage : public Singleton<SecureStorage> {
public:
    /// Letters and digits only. "" when there is nowhere to keep a key, which is logged.
    std::string Protect(std::string_view text) const;

    /// Nothing when the form is damaged, or its key is gone.
    std::optional<std::string> Unprotect(std::string_view form) const;
};

} // namespace prxm2
