// The real browser, mail program and keyring of the user's session.

#include <libsecret/secret.h>

#include "core/KZPFile.h"
#include "core/Utils.h"
#include "platform/desktop/Desktop.h"

namespace prxm2 {
namespace {

// Lookups match on the schema's name and the folder, so changing either leaves the secrets already
// stored unfound.
const SecretSchema kSchema{.name = "prxm2.StorageKey",
                           .flags = SECRET_SCHEMA_NONE,
                           .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Each data folder has an entry of its own.
class SessionKeyring final : public Keyring {
public:
    // No error pointer is passed, so a missing entry and a keyring that fails both come back as
    // null and give nothing.
    std::optional<std::string> Load() override {
        // The returned text belongs to the caller and must go back through secret_password_free,
        // which the pointer does once the string has been copied.
        const std::unique_ptr<gchar, void (*)(gchar*)> secret(
            secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", Folder().c_str(), nullptr),
            secret_password_free);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    // Waits for the keyring to answer. Storing again for the same folder replaces its entry.
    bool Store(const std::string& secret) override {
        return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "PRXM2 saved login",
                                          secret.c_str(), nullptr, nullptr, "folder", Folder().c_str(),
                                          nullptr);
    }

private:
    static std::string Folder() {
        std::error_code ignored;
        // One folder must give one attribute however it is spelled: "/a/./b" and "/a/b" both
        // become "/a/b".
        return std::filesystem::absolute(KZPFile::PersistentDataFolder(), ignored).lexically_normal();
    }
};

void Launch(const std::string& address) {
    if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, nullptr))
        Utils::LogWarning("Desktop", "no program opens " + address);
}

} // namespace

void Desktop::ConnectSession() {
    Get().launch = Launch;
    Get().keyring = std::make_unique<SessionKeyring>();
}

} // namespace prxm2
