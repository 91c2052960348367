/*
 * Makes random ids and keeps them as hexadecimal text in the persistent data folder. LastingId
 * reads the stored text and accepts it only if it decodes to the right length. Otherwise it draws
 * new bytes, and writes them unless that would replace a file it could not read.
 */
#include "platform/desktop/DeviceFiles.h"

#include <charconv>

#include <fmt/core.h>
#include <openssl/rand.h>

#include "core/KZPFile.h"
#include "engine/base/DataError.h"
#include "engine/base/Files.h"

namespace prxm2 {
namespace {

constexpr size_t kIdBytes = 16;

} // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // A failure throws, so that the zero-filled buffer is not taken for random bytes.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw DataError("the system gives no random numbers");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    // Taken as unsigned, a byte of 0xff gives "ff" and not a negative number.
    for (const unsigned char byte : bytes)
        digits += fmt::format("{:02x}", byte);
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    std::string bytes;
    // Both characters of a pair must be digits: "4g" stops after the "4" and is refused. An odd
    // digit is left over at the end and refuses the whole, while "" gives an empty string.
    for (; digits.size() >= 2; digits.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return digits.empty() ? std::optional(bytes) : std::nullopt;
}

std::string PersistentFile(std::string_view name) {
    return KZPFile::PersistentDataFolder().filename() / name;
}

std::string LastingId(std::string_view name) {
    const std::string file = PersistentFile(name);
    const std::string stored = KZPFile::Read(file).value_or("");
    if (FromHex(stored).value_or("").size() == kIdBytes)
        return stored;

    const std::string id = ToHex(RandomBytes(kIdBytes));
    // An id is the only key to an account, so a file that merely cannot be read now is not replaced. Reading
    // it has logged that.
    const std::filesystem::path path = KZPFile::GetPathForDocumentsFile(file);
    std::error_code ignored;
    // Text that can be read but is no valid id is replaced. When the file exists but cannot be
    // read, the new id is returned without being kept.
    if (ReadFile(path) || !std::filesystem::exists(path, ignored))
        KZPFile::Write(file, id);
    return id;
}

} // namespace prxm2
