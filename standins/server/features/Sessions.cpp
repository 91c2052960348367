// The login key, which each start of the game renews, and the count of the days on which a club came.

#include "standins/server/features/Sessions.h"

#include "standins/server/Secrets.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

// Gives a club a new login key at each login and checks later calls against it. The session row is
// opened when the club is founded, MyClubTotalData then only updates it, and Admit reads it to let
// a call in and to open its data. Since a login replaces the key, calls that still carry the
// earlier one are turned away.
constexpr size_t kCipherKeySize = 32;

// The cipher key starts one character after the attendance day, whichever day that is.
constexpr size_t kLoginKeySize = kAttendanceDays + 1 + kCipherKeySize;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS session (
        club INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE,
        login_key TEXT NOT NULL DEFAULT '',
        attendance_day INTEGER NOT NULL DEFAULT 0,
        login_at INTEGER NOT NULL DEFAULT 0)
)";

std::optional<Row> FindSession(World& world, int clubId) {
    return world.db.FirstRow("SELECT * FROM session WHERE club = ?", {clubId});
}

// A plain insert: the club is the primary key, so a second session for it fails.
void OpenSession(World& world, int clubId) {
    world.db.Run("INSERT INTO session (club) VALUES (?)", {clubId});
}

// The protocol asks for nothing here but the club's id, which is one reason to listen on loopback only.
Answer MyClubTotalData(Call& call) {
    const int clubId = call.Int("ClubID");
    // Read before the update below, because the old login time decides whether a new day has begun
    // and is also sent back.
    const auto previous = FindSession(call, clubId);
    Require(previous.has_value(), "no user has that club");

    const bool isNewDay = DayOf(call.now) > DayOf(previous->Int64("login_at"));
    const int lastDay = previous->Int("attendance_day");
    // Day 5 is followed by 6, and day 28 by 28 % 28 + 1 = 1. Missed days do not reset the count,
    // which moves one step however long the gap.
    const int day = isNewDay ? lastDay % kAttendanceDays + 1 : lastDay;
    const std::string loginKey = RandomDigits(kLoginKeySize);
    // Taking the later time keeps a clock that was set back from counting the same day twice.
    call.db.Run(
        "UPDATE session SET login_key = ?, attendance_day = ?, login_at = max(login_at, now()) WHERE club = ?",
        {loginKey, day, clubId});
    // Both announcements come before the club and players are loaded, so the answer shows what
    // they changed.
    Announce(&Feature::onCatchUp, call, clubId);
    if (isNewDay)
        Announce(&Feature::onNewDay, call, clubId, day);

    CDaily daily;
    daily.Set(eKZPMSGDaily::PrevLoginTime, DateText(previous->Int64("login_at")));
    daily.Set(eKZPMSGDaily::LoginKey, loginKey);
    daily.Set(eKZPMSGDaily::DailyCount, day);
    daily.Set(eKZPMSGDaily::DailyReward, isNewDay);
    return Answer().With(daily).With(LoadClub(call, clubId)).With(LoadPlayers(call, clubId));
}

} // namespace

std::optional<eKZPMessage> Admit(Call& call, eKZPMessage message, const UrlForm& form) {
    if (IsPreLogin(message)) {
        call.ReadForm(form);
        return std::nullopt;
    }

    // A missing or malformed ClubID is looked up as 0.
    const auto session = FindSession(call, TryParseInt(form.Find("ClubID").value_or("")).value_or(0));
    const std::string loginKey = session ? session->Text("login_key") : "";
    if (loginKey.empty())
        return eKZPMessage::AbnormalConnect;
    if (!IsSameSecret(loginKey, form.Find("LoginKey").value_or("")))
        return eKZPMessage::DuplicateLogin;

    // The club is set only once the key has matched, and comes from the stored row.
    call.clubId = session->Int("club");
    // The attendance day is the one stored at login, so it still fits the client's after midnight.
    // Data that cannot be opened is read as empty text.
    if (const auto data = form.Find("Data"))
        call.ReadJson(OpenData(*data, loginKey, session->Int("attendance_day")).value_or(""));
    Announce(&Feature::onCatchUp, call, call.clubId);
    return std::nullopt;
}

Feature SessionsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::MyClubTotalData, MyClubTotalData}},
            .onClubFounded = OpenSession};
}

} // namespace prxm2::server
