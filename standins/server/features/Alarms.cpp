// The marks for what is new, and the request for a store review.

#include "standins/server/features/Alarms.h"

namespace prxm2::server {
namespace {

using Alarm = eKZPMSGClubAlarm;

/// The attendance day on which a review is asked for.
constexpr int kReviewDay = 3;

// The key allows one row for a mark, and a row in review means that the club has registered its
// review.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS alarm (
        club INT REFERENCES club ON DELETE CASCADE, position INT, PRIMARY KEY (club, position));
    CREATE TABLE IF NOT EXISTS review (club INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE)
)";

Answer MyClubAlarm(Call& call) {
    CClubAlarm alarms;
    // A position is the number of a field in the record, so a row with position 2 sets the field
    // numbered 2 to 1.
    for (const Row& row : call.db.Rows("SELECT position FROM alarm WHERE club = ?", {call.clubId}))
        alarms.Set(Alarm{row.Int("position")}, 1);
    return Answer().With(alarms);
}

Answer UpdateMyClubAlarm(Call& call) {
    // The range keeps the cast within the fields of the record.
    ClearAlarm(call, call.clubId, Alarm{call.Int("UpdateAlarmType", 0, CClubAlarm::kFieldCount - 1)});
    return {};
}

Answer RegisterReview(Call& call) {
    // The insert is ignored when the club has a row already, and the count of 0 reveals the
    // repeat.
    if (call.db.Run("INSERT OR IGNORE INTO review VALUES (?)", {call.clubId}) == 0)
        return Refusal::RegisterReview_AlreadyRegister;
    ClearAlarm(call, call.clubId, Alarm::Review);
    return {};
}

void OfferTutorial(World& world, int clubId) {
    RaiseAlarm(world, clubId, Alarm::Tutorial);
}

// The mark lasts for one attendance day: raised on day 3 if no review is registered, and cleared
// on day 4 whether or not the club reacted.
void AskForReview(World& world, int clubId, int attendanceDay) {
    if (attendanceDay == kReviewDay && !world.db.FirstRow("SELECT * FROM review WHERE club = ?", {clubId}))
        RaiseAlarm(world, clubId, Alarm::Review);
    else
        ClearAlarm(world, clubId, Alarm::Review);
}

} // namespace

void RaiseAlarm(World& world, int clubId, Alarm alarm) {
    // Raising a mark that is already up changes nothing, so callers need not look first.
    world.db.Run("INSERT OR IGNORE INTO alarm VALUES (?, ?)", {clubId, static_cast<int>(alarm)});
}

void ClearAlarm(World& world, int clubId, Alarm alarm) {
    world.db.Run("DELETE FROM alarm WHERE club = ? AND position = ?", {clubId, static_cast<int>(alarm)});
}

// The hooks run through Announce; CreateClub triggers onClubFounded, which gives a new club its
// tutorial mark.
Feature AlarmsFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::MyClubAlarm, MyClubAlarm},
                      {eKZPMessage::UpdateMyClubAlarm, UpdateMyClubAlarm},
                      {eKZPMessage::RegisterReview, RegisterReview}},
            .onClubFounded = OfferTutorial,
            .onNewDay = AskForReview};
}

} // namespace prxm2::server
