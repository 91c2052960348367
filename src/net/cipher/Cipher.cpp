/*
 * Cuts the request key out of the login key and turns text into Base64 cipher text and back.
 * Encipher runs AES first and Base64 second, and Decipher undoes them in reverse. Each step that
 * can reject its input throws DataError, so callers get no partial result.
 */
#include "net/cipher/Cipher.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/base/DataError.h"
#include "engine/base/Unicode.h"

namespace prxm2 {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

// The values are OpenSSL's own direction flag, which RunAes passes on, so they must stay 0 and 1.
enum class Way { Decipher = 0, Encipher = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RunAes(Way way, std::string_view input, std::string_view key) {
    constexpr unsigned char kVector[kBlockSize] = {};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes become 32 in a room of
    // 36.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The key's size is tested first because OpenSSL reads 32 bytes without being told the length.
    if (key.size() != kKeySize ||
        !EVP_CipherInit_ex(aes.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), kVector,
                           static_cast<int>(way)) ||
        !EVP_CipherUpdate(aes.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(aes.get(), Room(output) + body, &tail))
        throw DataError("the request cipher refused its key or its input");
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Leaves room for the terminating zero that OpenSSL writes: 16 bytes give 24 characters in a
    // room of 25.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // A text ending in "==" matches both tests and counts 2, so 24 characters decode to 18 bytes
    // and keep 16.
    const int padding = text.ends_with("==") + text.ends_with('=');
    const int size = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) - padding;
    if (size < 0)
        throw DataError("the cipher text is not Base64");
    bytes.resize(size);
    return bytes;
}

} // namespace

std::string CutCipherKey(std::string_view loginKey, int dailyCount) {
    const std::u16string characters = ToUtf16(loginKey);
    // Widened before adding, so the largest int cannot overflow. A count of 4 starts at 5 and
    // needs 37 characters.
    const std::int64_t start = std::int64_t{dailyCount} + 1;
    if (start < 0 || start + kKeySize > characters.size())
        throw DataError("the login key is too short for the request cipher");
    std::string key = FromUtf16(characters.substr(start, kKeySize));
    if (key.size() != kKeySize)
        throw DataError("the login key does not give a 256-bit key");
    return key;
}

std::string Encipher(std::string_view plainText, std::string_view key) {
    return ToBase64(RunAes(Way::Encipher, plainText, key));
}

std::string Decipher(std::string_view base64, std::string_view key) {
    return RunAes(Way::Decipher, FromBase64(base64), key);
}

} // namespace prxm2
