// Signing up, signing in, linking a guest to a social login, and founding the account's club.

#include "standins/server/Secrets.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Squads.h"

namespace prxm2::server {
namespace {

constexpr size_t kMaxCredential = 128;
constexpr size_t kMaxPushToken = 4096;
constexpr size_t kSaltDigits = 32;
constexpr int kPushOn = 2;

constexpr std::string_view kPassword = "password";
constexpr std::string_view kGuest = "guest";
constexpr std::string_view kGoogle = "google";
constexpr std::string_view kFacebook = "facebook";

// A guest's name is its whole credential, so names are stored as digests.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS account (
        digest TEXT PRIMARY KEY,
        kind TEXT NOT NULL,
        salt TEXT,
        password_hash TEXT,
        nation TEXT NOT NULL,
        club INTEGER UNIQUE REFERENCES club ON DELETE CASCADE)
)";

// An empty or missing credential must not reach the digest, or all callers without one would share
// an account.
const std::string& Credential(const Call& call, std::string_view field) {
    const std::string& text = call.Text(field, kMaxCredential);
    Require(!text.empty(), "empty credential");
    return text;
}

// The digest is the only key, so names of all kinds share one space: a guest id and a password
// name that are equal mean the same row.
std::optional<Row> FindAccount(World& world, std::string_view name) {
    return world.db.FirstRow("SELECT * FROM account WHERE digest = ?", {Digest(name)});
}

Row CallersAccount(Call& call) {
    const auto account = FindAccount(call, Credential(call, "Account"));
    Require(account.has_value(), "no such account");
    return *account;
}

void AddAccount(Call& call, std::string_view name, std::string_view kind) {
    // Read only for its length check; the value is not kept.
    call.Text("DeviceID", kMaxCredential);
    const std::string nation = call.tables.GetNationCode(call.Text("NetworkCountry", kMaxCredential)).szCode;
    // The club is left NULL, which the handlers read as 0, meaning no club yet. UNIQUE allows many
    // NULLs, so any number of accounts may wait without a club.
    call.db.Run("INSERT INTO account (digest, kind, nation) VALUES (?, ?, ?)", {Digest(name), kind, nation});
}

// The kind is tested first, since guest and social accounts have neither salt nor hash to compare
// with.
bool HasPassword(const Row& account, std::string_view password) {
    return account.Text("kind") == kPassword &&
           IsSameSecret(account.Text("password_hash"), HashPassword(password, account.Text("salt")));
}

// This server sends no push messages, so it checks these fields and keeps neither.
void CheckPushFields(const Call& call) {
    call.Text("FCMID", kMaxPushToken);
    call.Int("FCMRegister", 0, kPushOn);
}

// The account must exist, because the row is used without a test. A ClubID of 0 tells the client
// that a club is still to be founded.
Answer SignedIn(World& world, const std::string& name) {
    CLogin login;
    login.Set(eKZPMSGLogin::Account, name);
    login.Set(eKZPMSGLogin::ClubID, FindAccount(world, name)->Int("club"));
    return Answer().With(login);
}

Answer NewAccount(Call& call) {
    const std::string& name = Credential(call, "Account");
    const std::string& password = Credential(call, "Password");
    if (const auto known = FindAccount(call, name)) {
        // Signing up again with the same password succeeds until the account has a club, so a
        // client that lost the first answer can repeat the call. After that, or with another
        // password, the name counts as taken.
        const bool isRepeat = known->Int("club") == 0 && HasPassword(*known, password);
        return isRepeat ? SignedIn(call, name) : Refusal::NewAccount_AlreadyExist;
    }
    AddAccount(call, name, kPassword);
    // Each account gets its own salt, so equal passwords do not lead to equal hashes.
    const std::string salt = RandomDigits(kSaltDigits);
    call.db.Run("UPDATE account SET salt = ?, password_hash = ? WHERE digest = ?",
                {salt, HashPassword(password, salt), Digest(name)});
    return SignedIn(call, name);
}

Answer AccountLogin(Call& call) {
    const std::string& name = Credential(call, "Account");
    const auto account = FindAccount(call, name);
    if (!account)
        return Refusal::AccountLogin_IsNotExistAccount;
    // An account of another kind also ends in WrongPassword, as HasPassword accepts password
    // accounts only.
    return HasPassword(*account, Credential(call, "Password")) ? SignedIn(call, name)
                                                               : Refusal::AccountLogin_WrongPassword;
}

/// Signs in by an id that a device or a service gave, and makes the account when it is new.
Answer SignInById(Call& call, std::string_view kind, std::string_view field = "Account") {
    const std::string& name = Credential(call, field);
    CheckPushFields(call);
    // A known id must come back by the way it was made, so a Google id cannot open a guest or
    // password account.
    if (const auto known = FindAccount(call, name))
        Require(known->Text("kind") == kind, "the account signs in another way");
    else
        AddAccount(call, name, kind);
    return SignedIn(call, name);
}

/// Moves the guest's club to a social account. One that has a club already keeps it, and so does the guest.
Answer LinkGuest(Call& call, std::string_view kind, std::string_view field) {
    // Runs first because it makes the social account when it is new and checks its kind when it is
    // not. The lookup of that name below can therefore rely on a row.
    SignInById(call, kind, field);
    const std::string& name = Credential(call, field);
    const auto guest = FindAccount(call, Credential(call, "GuestAccount"));
    // An unknown guest, or one that is not of the guest kind, is left alone and the call becomes a
    // plain social sign-in.
    if (guest && guest->Text("kind") == kGuest && FindAccount(call, name)->Int("club") == 0) {
        // The guest's row goes first, because the club column is UNIQUE and two accounts cannot
        // hold the club even for a moment. The club itself survives, since the cascade runs from
        // club to account and not back.
        call.db.Run("DELETE FROM account WHERE digest = ?", {guest->Text("digest")});
        // A guest without a club gives 0, which must be stored as NULL: 0 would refer to a club
        // that does not exist.
        call.db.Run("UPDATE account SET club = nullif(?, 0) WHERE digest = ?",
                    {guest->Int("club"), Digest(name)});
    }
    return SignedIn(call, name);
}

Answer FCMRegister(Call& call) {
    // Called only to refuse an unknown account; the row is not needed.
    CallersAccount(call);
    CheckPushFields(call);
    return {};
}

Answer DuplicateClubName(Call& call) {
    const int owner = FindClubByName(call, ClubNameArgument(call, "ClubName"));
    const int ownClub = CallersAccount(call).Int("club");
    // The caller's own club does not count as a duplicate: with owner 12 the Param is 0 for club
    // 12 and 1 for any other caller.
    return Answer().WithParam(owner != 0 && owner != ownClub);
}

/// An account has one club: asking again gives the same one.
Answer CreateClub(Call& call) {
    const Row account = CallersAccount(call);
    const std::string& name = ClubNameArgument(call, "ClubName");
    const int deck = call.Int("DeckSet", 0, kDeckCount - 1);

    int clubId = account.Int("club");
    if (clubId == 0) {
        // The name is checked only when a club is to be founded, so a repeated call gets its first
        // club back even if it sends another name.
        if (FindClubByName(call, name) != 0)
            return Refusal::CreateClub_AlreadyExist;
        clubId = AddClub(call, name, account.Text("nation"));
        SignSquad(call, clubId, deck, kBeginner);
        SignReserves(call, clubId);
        // The link is stored before the hooks run, and the squad is signed by then too, so
        // features such as alarms and buildings add their rows to a complete club.
        call.db.Run("UPDATE account SET club = ? WHERE digest = ?", {clubId, account.Text("digest")});
        Announce(&Feature::onClubFounded, call, clubId);
    }
    auto created =
        call.db
            .FirstRow("SELECT ID AS ClubID, Name AS ClubName, CreateTime FROM club WHERE ID = ?", {clubId})
            ->As<CCreateClub>();
    // The name comes from the call, because the database holds only its digest.
    created.Set(eKZPMSGCreateClub::Account, Credential(call, "Account"));
    return Answer().With(created);
}

} // namespace

Feature AccountsFeature() {
    using Id = eKZPMessage;
    return {.schema = kSchema,
            .calls = {
                {Id::NewAccount, NewAccount},
                {Id::AccountLogin, AccountLogin},
                {Id::GuestLogin, [](Call& call) { return SignInById(call, kGuest); }},
                {Id::GoogleLogin, [](Call& call) { return SignInById(call, kGoogle); }},
                {Id::FacebookLogin, [](Call& call) { return SignInById(call, kFacebook); }},
                {Id::GuestChangeGoogleLogin,
                 [](Call& call) { return LinkGuest(call, kGoogle, "GoogleAccount"); }},
                {Id::GuestChangeFacebookLogin,
                 [](Call& call) { return LinkGuest(call, kFacebook, "FacebookAccount"); }},
                {Id::FCMRegister, FCMRegister},
                {Id::DuplicateClubName, DuplicateClubName},
                {Id::CreateClub, CreateClub},
            }};
}

} // namespace prxm2::server
