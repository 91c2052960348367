/*
 * Seals texts with AES-256-GCM and opens them again, with the key lying in the desktop's keyring
 * or in a file. Protect tries the keyring first and falls back on the file, and the form's first
 * letter records which one served. Unprotect asks only that place for the key and never makes one.
 * Failure is an empty form from Protect and nullopt from Unprotect.
 */
#include "platform/SecureStorage.h"

#include <openssl/evp.h>

#include "core/KZPFile.h"
#include "engine/scene/Reflect.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DeviceFiles.h"

namespace prxm2 {
namespace {

// A form is one letter for where its key lies, then in hexadecimal the nonce, the AES-256-GCM text and the
// tag.
constexpr char kInKeyring = 'K';
constexpr char kInFile = 'F';
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

std::optional<std::string> LoadKey(char place) {
    std::optional<std::string> digits;
    if (place == kInFile)
        digits = KZPFile::Read(PersistentFile("StorageKey"));
    else if (place == kInKeyring && Desktop::Get().keyring)
        digits = Desktop::Get().keyring->Load();
    // The key is kept as 64 hexadecimal digits. A missing key, an unknown place and a wrong length
    // all end as nullopt.
    const std::optional<std::string> key = FromHex(digits.value_or(""));
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> LoadOrMakeKey(char place) {
    if (std::optional<std::string> key = LoadKey(place))
        return key;
    const std::string key = RandomBytes(kKeySize);
    const bool isKept = place == kInFile
                            ? KZPFile::Write(PersistentFile("StorageKey"), ToHex(key))
                            : Desktop::Get().keyring && Desktop::Get().keyring->Store(ToHex(key));
    // A key that could not be kept is not handed out, as a text sealed with it could not be opened
    // later.
    return isKept ? std::optional(key) : std::nullopt;
}

// The numbers go to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts.
enum class Way { Open = 0, Seal = 1 };

/// Works on `text` in place. Sealing fills `tag`, and opening checks it.
bool RunCipher(Way way, std::string key, std::string nonce, std::string& text, std::string& tag) {
    const auto bytes = [](std::string& of) { return reinterpret_cast<unsigned char*>(of.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    int length = 0;
    // The order matters: opening sets the expected tag before the final call, which checks it, and
    // sealing can read the tag only after that call. GCM takes a 12-byte nonce by default, so
    // kNonceSize needs no setting here. When opening fails, text may already hold unchecked
    // output, which the caller has to drop.
    return EVP_CipherInit_ex(aes.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce),
                             static_cast<int>(way)) &&
           EVP_CipherUpdate(aes.get(), bytes(text), &length, bytes(text), static_cast<int>(text.size())) &&
           (way == Way::Seal || EVP_CIPHER_CTX_ctrl(aes.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
           EVP_CipherFinal_ex(aes.get(), bytes(text) + length, &length) &&
           (way == Way::Open || EVP_CIPHER_CTX_ctrl(aes.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

} // namespace

std::string SecureStorage::Protect(std::string_view text) const {
    for (const char place : {kInKeyring, kInFile}) {
        const std::optional<std::string> key = LoadOrMakeKey(place);
        const std::string nonce = RandomBytes(kNonceSize);
        // A fresh copy for each place, since a failed RunCipher may have changed the last one.
        std::string sealed(text);
        std::string tag(kTagSize, '\0');
        // Five bytes of text give 12 + 5 + 16 = 33 bytes, hence 66 digits after the letter.
        if (key && RunCipher(Way::Seal, *key, nonce, sealed, tag))
            return place + ToHex(nonce + sealed + tag);
    }
    return "";
}

std::optional<std::string> SecureStorage::Unprotect(std::string_view form) const {
    const std::string bytes = form.empty() ? "" : FromHex(form.substr(1)).value_or("");
    // Keeps the subtraction below from wrapping, and stops an empty form before front() is called.
    // Exactly 28 bytes stand for an empty text.
    if (bytes.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const std::optional<std::string> key = LoadKey(form.front());
    std::string text = bytes.substr(kNonceSize, bytes.size() - kNonceSize - kTagSize);
    std::string tag = bytes.substr(bytes.size() - kTagSize);
    if (!key || !RunCipher(Way::Open, *key, bytes.substr(0, kNonceSize), text, tag))
        return std::nullopt;
    return text;
}

ENGINE_COMPONENT(SecureStorage, Component) {}

} // namespace prxm2
