#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Prelude.h"

namespace prxm2 {

/// Holds one secret outside the game's own files.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// Nothing when none is stored, or the keyring cannot be reached.
    virtual std::optional<std::string> Load() = 0;
    virtual bool Store(const std::string& secret) = 0;
};

/// The ways out of the game into the user's session. A run starts with none, so that a test can neither
/// start a browser nor touch a real keyring.
struct Desktop {
    static Desktop& Get();

    /// Plugs in the real browser, mail program and keyring. Only the game's own `main` calls it.
    static void ConnectSession();

    /// Hands an http, https or mailto address to the user's program for it. Any other is refused and logged.
    static void OpenLink(const std::string& address);

    std::function<void(const std::string& address)> launch;
    std::unique_ptr<Keyring> keyring;
};

} // namespace prxm2
