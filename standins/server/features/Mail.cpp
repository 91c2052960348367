// The mailbox, which carries the rewards that the server grants on request.

#include "standins/server/features/Mail.h"

#include "standins/server/features/Alarms.h"

namespace prxm2::server {
namespace {

constexpr Timestamp kKeptFor = 30 * kDay;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS mail (
        ID INTEGER PRIMARY KEY, ClubID INT NOT NULL REFERENCES club ON DELETE CASCADE,
        SendUserName TEXT NOT NULL, Title TEXT NOT NULL, ItemID INT NOT NULL, ItemCount INT NOT NULL,
        Param INT DEFAULT 0, expires_at INT NOT NULL);
    CREATE INDEX IF NOT EXISTS mail_by_club ON mail (ClubID)
)";

constexpr std::string_view kSender = "PRXM2";

} // namespace

void SendMail(World& world, int clubId, std::string_view title, int itemId, int count) {
    Require(world.tables.m_mapItem.contains(itemId) && count > 0, "no such gift");
    world.db.Run(
        "INSERT INTO mail (ClubID, SendUserName, Title, ItemID, ItemCount, expires_at) VALUES (?, ?, ?, ?, ?, ?)",
        {clubId, kSender, title, itemId, count, world.now + kKeptFor});
    RaiseAlarm(world, clubId, eKZPMSGClubAlarm::Mail);
}

Feature MailFeature() {
    return {.schema = kSchema};
}

} // namespace prxm2::server
