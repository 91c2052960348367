#include "standins/server/Secrets.h"

#include <array>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/DataError.h"

namespace prxm2::server {
namespace {

constexpr int kPasswordRounds = 200'000;
constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

using Bytes = std::vector<unsigned char>;
using Hash = std::array<unsigned char, 32>;

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Hex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void Check(int status) {
    if (status != 1)
        throw engine::DataError("the cryptography library failed");
}

} // namespace

std::string RandomDigits(size_t count) {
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
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::optional<std::string> OpenData(std::string_view data, std::string_view key) {
    Bytes sealed(data.size());
    const int padding = data.ends_with("==") + data.ends_with('=');
    const int size =
        EVP_DecodeBlock(sealed.data(), BytesOf(data).data(), static_cast<int>(data.size())) - padding;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> aes(EVP_CIPHER_CTX_new(),
                                                                         &EVP_CIPHER_CTX_free);
    Bytes plain(data.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    if (size <= 0 || key.size() != kKeySize ||
        !EVP_DecryptInit_ex(aes.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key).data(),
                            Bytes(kBlockSize).data()) ||
        !EVP_DecryptUpdate(aes.get(), plain.data(), &body, sealed.data(), size) ||
        !EVP_DecryptFinal_ex(aes.get(), plain.data() + body, &tail))
        return std::nullopt;
    return std::string(plain.begin(), plain.begin() + body + tail);
}

} // namespace prxm2::server
