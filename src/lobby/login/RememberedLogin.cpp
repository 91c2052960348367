/*
 * Keeps the last sign-in as one line of three comma-separated fields: kind, account and protected
 * password. Load hands the line to Parse and empties the file when Parse rejects it, so the next
 * Load finds nothing.
 */
#include "lobby/login/RememberedLogin.h"

#include "core/KZPFile.h"
#include "engine/base/EnumName.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "platform/SecureStorage.h"

namespace prxm2 {
namespace {

constexpr const char* filename = "Login.inl";

std::optional<RememberedLogin> Parse(std::string_view line) {
    const std::vector<std::string> fields = Split(line, ',');
    if (fields.size() != 3)
        return std::nullopt;
    const std::optional<int> kind = TryParseInt(fields[0]);
    // An empty field means that no password was kept, and it skips Unprotect. When Unprotect
    // yields nothing, the whole line is rejected.
    const std::optional<std::string> password =
        fields[2].empty() ? "" : SecureStorage::inst().Unprotect(fields[2]);
    // The number comes from a file, so its range is checked before it is cast to the enum.
    if (!kind || *kind < 0 || *kind >= static_cast<int>(eKZPLogin::Count) || !password)
        return std::nullopt;
    return RememberedLogin{static_cast<eKZPLogin>(*kind), fields[1], *password};
}

} // namespace

std::optional<RememberedLogin> RememberedLogin::Load() {
    const std::string line = KZPFile::Read(filename).value_or("");
    if (line.empty())
        return std::nullopt;
    std::optional<RememberedLogin> login = Parse(line);
    if (!login)
        Forget();
    return login;
}

void RememberedLogin::Forget() {
    KZPFile::Write(filename, "");
}

void RememberedLogin::Save() const {
    // With kind index 2, the account "a,b" is written as "2,,", which still has three fields.
    const bool keepsAccount = !Contains(account, ",");
    const std::string secret =
        keepsAccount && !password.empty() ? SecureStorage::inst().Protect(password) : "";
    KZPFile::Write(filename, Format("{0},{1},{2}", Index(kind), keepsAccount ? account : "", secret));
}

} // namespace prxm2
