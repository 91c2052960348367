/*
 * Checks Encipher and Decipher against a published AES-256 CBC vector, and how a 32-byte key is
 * cut out of a login key. What Encipher makes goes back through Decipher, so both directions are
 * covered. Input that cannot be used must end in DataError.
 */
#include <gtest/gtest.h>

#include "engine/base/DataError.h"
#include "net/cipher/Cipher.h"

namespace prxm2 {
namespace {

std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    return bytes;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt). Its vector, 00 01 ... 0f, is folded into the first block.
TEST(Cipher, MatchesThePublishedVector) {
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52ef");
    for (char index = 0; index < 16; ++index)
        plain[index] ^= index;

    // f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d 39f23369a9d9bacfa530e26304231461
    const std::string text = Encipher(plain, key);
    EXPECT_EQ(text.substr(0, 64), "9YxMBNbl8bp3nqv7X3v71pz8TpZ+24CNZ593e8ZwLH058jNpqdm6z6Uw4mMEIxRh");
    // 48 bytes of text gain 16 of padding, and 64 bytes make 88 characters of Base64; below, 15
    // bytes gain one and make 24.
    EXPECT_EQ(text.size(), 88u) << "a whole block of padding follows";
    EXPECT_EQ(Decipher(text, key), plain);
    EXPECT_EQ(Encipher(plain.substr(0, 15), key).size(), 24u);
    // AAAA is valid Base64 but gives three bytes, not a whole block.
    for (const char* bad : {"", "=", "not Base64", "AAAA"})
        EXPECT_THROW(Decipher(bad, key), DataError) << bad;
}

TEST(Cipher, CutsItsKeyAfterTheDailyCount) {
    const std::string loginKey = "xyz0123456789abcdefghijklmnopqrstuv";
    // The key is the 32 characters from position count + 1. These 35 characters allow 2 as the
    // highest count: 3 would leave 31.
    EXPECT_EQ(CutCipherKey(loginKey, 0), "yz0123456789abcdefghijklmnopqrst");
    EXPECT_EQ(CutCipherKey(loginKey, 2), "0123456789abcdefghijklmnopqrstuv");
    for (const int dailyCount : {3, -2, std::numeric_limits<int>::max()})
        EXPECT_THROW(CutCipherKey(loginKey, dailyCount), DataError);
    EXPECT_THROW(CutCipherKey("", 0), DataError);
    // Long enough, yet refused for its character outside ASCII.
    EXPECT_THROW(CutCipherKey("x\u00e9" + loginKey, 0), DataError);
}

} // namespace
} // namespace prxm2
