/*
 * Wraps OpenSSL for random digits, digests, password hashes and comparisons, and opens enciphered
 * client data. Results of the library calls pass through Check, which turns a failure into a
 * DataError, and binary results leave as lowercase hexadecimal.
 */
#include "standins/server/Secrets.h"

#include <array>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/DataError.h"
#include "net/cipher/Cipher.h"

namespace prxm2::server {
namespace {

// Stored password hashes depend on this number, so changing it makes the existing ones stop
// matching.
constexpr int kPasswordRounds = 200'000;

using Bytes = std::vector<unsigned char>;
using Hash = std::array<unsigned char, 32>;

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Hex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void Check(int status) {
    // OpenSSL reports success as 1, while failure may be 0 or negative, so testing for 0 would
    // miss some.
    if (status != 1)
        throw engine::DataError("the cryptography library failed");
}

} // namespace

std::string RandomDigits(size_t count) {
    // A byte gives two digits, and the extra one covers odd counts: 5 digits take 3 bytes, whose 6
    // digits are cut to 5.
    Bytes bytes(count / 2 + 1);
    Check(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())));
    return Hex(bytes).substr(0, count);
}

std::string Digest(std::string_view text) {
    Hash hash;
    Check(EVP_Digest(text.data(), text.size(), hash.data(), nullptr, EVP_sha256(), nullptr));
    return Hex(hash);
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    Hash hash;
    Check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt).data(),
                            static_cast<int>(salt.size()), kPasswordRounds, EVP_sha256(), hash.size(),
                            hash.data()));
    return Hex(hash);
}

bool IsSameSecret(std::string_view first, std::string_view second) {
    // The sizes must match first, because the comparison reads the same number of bytes from both.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::optional<std::string> OpenData(std::string_view data, std::string_view loginKey, int attendanceDay) {
    try {
        return Decipher(data, CutCipherKey(loginKey, attendanceDay));
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

} // namespace prxm2::server
