// The chat: five channels of lines that the clients poll for, whispers between two clubs, the boasts that
// every channel hears, and a moderator's notices and chat bans.
//
// A club is a moderator when the operator lists it: INSERT INTO chat_moderator (ClubID) VALUES (...).

#include <fmt/core.h>

#include "net/records/CallEnums.h"
#include "net/records/SocialRecords.h"
#include "standins/server/Feature.h"
#include "standins/server/features/Clubs.h"

namespace prxm2::server {
namespace {

// Channels a club can speak in run from 1 to this number. 0 lies outside that range and is kept
// for lines that all of them show.
constexpr int kChannels = 5;
constexpr int kEveryChannel = 0; ///< the channel of boasts and notices
constexpr size_t kMaxMessage = 200;
// A poll returns the oldest unread lines first, so a client that is further behind than this gets
// the rest by polling again with the last ChatID it received.
constexpr int kMaxLinesAReply = 100;
constexpr int kMaxBanHours = 24 * 30;

// AUTOINCREMENT never hands out a ChatID twice, even after deletions, and polling by "greater than
// the last one seen" depends on that. The names are copied into each line, so a later rename
// leaves old lines as they were. SendClubID has no reference to club, which lets a seed line carry
// 0.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS chat (
        ChatID INTEGER PRIMARY KEY AUTOINCREMENT, ChannelID INT NOT NULL, ChatType INT NOT NULL,
        SendClubID INT NOT NULL, SendClubName TEXT NOT NULL, SendClubNation TEXT NOT NULL,
        SendClubBadge INT DEFAULT 0, ReceiveClubID INT DEFAULT 0, ReceiveClubName TEXT DEFAULT '',
        ChatMsg TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS chat_moderator (ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS chat_ban (
        ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE, until INT NOT NULL);
    CREATE TABLE IF NOT EXISTS chat_reader (
        ClubID INTEGER PRIMARY KEY REFERENCES club ON DELETE CASCADE, manner INT NOT NULL)
)";

// What a channel says before anyone has spoken in it, so that a first poll finds where it stands.
constexpr std::string_view kSeedLines[] = {
    "Anyone up for a friendly this evening?",
    "Just upgraded the training ground, worth every GP.",
    "Good luck in the league this week, everyone!",
};

// A whisper is for its two clubs, and an association line for the sender alone, since the server keeps no
// associations; everything else for the channel, and what is sent to every channel for all of them.
constexpr const char* kVisible = R"(
    ((ChannelID IN (?1, 0) AND ChatType NOT IN (1, 2)) OR
     (ChatType = 1 AND (SendClubID = ?2 OR ReceiveClubID = ?2)) OR
     (ChatType = 2 AND SendClubID = ?2 AND ChannelID = ?1)))";

bool IsModerator(World& world, int clubId) {
    return world.db.Int("SELECT count(*) FROM chat_moderator WHERE ClubID = ?", {clubId}) > 0;
}

// A channel that already holds a line is skipped, so a restart does not repeat the seeds. There
// may be fewer than three computer clubs at this point; a line without one gets club 0 and a fixed
// name and nation.
void SeedChannels(World& world) {
    const std::vector<Row> clubs =
        world.db.Rows("SELECT ID, Name, Nation FROM club WHERE is_computer LIMIT 3");
    for (int channel = 1; channel <= kChannels; ++channel) {
        if (world.db.Int("SELECT count(*) FROM chat WHERE ChannelID = ?", {channel}) > 0)
            continue;
        for (size_t line = 0; line < std::size(kSeedLines); ++line) {
            const bool hasClub = line < clubs.size();
            world.db.Insert(
                R"(INSERT INTO chat (ChannelID, ChatType, SendClubID, SendClubName, SendClubNation, ChatMsg)
                               VALUES (?, 0, ?, ?, ?, ?))",
                {channel, hasClub ? clubs[line].Int("ID") : 0,
                 hasClub ? clubs[line].Text("Name") : std::string("Harbour Scout"),
                 hasClub ? clubs[line].Text("Nation") : std::string("UK"), kSeedLines[line]});
        }
    }
}

/// Whether the club's manner points changed since its last poll.
bool MannerChanged(World& world, int clubId) {
    // The old value has to be read before the row is replaced. Each call also records the new
    // value, so a second call in the same poll would report no change. A club's first poll finds
    // no row and reports none either.
    const int manner = LoadClub(world, clubId).Int(ClubField::Manner);
    const auto told = world.db.FirstRow("SELECT manner FROM chat_reader WHERE ClubID = ?", {clubId});
    world.db.Run("INSERT OR REPLACE INTO chat_reader (ClubID, manner) VALUES (?, ?)", {clubId, manner});
    return told && told->Int("manner") != manner;
}

// PrevChatID 0 marks a first poll: the reply holds just the newest visible line and Param 1, which
// gives the client a starting point without the history. Later polls get Param 0 and the lines
// after PrevChatID in rising order.
Answer ChatList(Call& call) {
    const int prev = call.Int("PrevChatID");
    const int channel = call.Int("ChannelID", 1, kChannels);
    CChatInfo info;
    info.Set(eKZPMSGChatInfo::UpdateManner, MannerChanged(call, call.clubId) ? 1 : 0);
    if (prev == 0) {
        return Answer().With(info).WithParam(1).With(call.db.List<CChatList>(
            fmt::format("SELECT * FROM chat WHERE {} ORDER BY ChatID DESC LIMIT 1", kVisible),
            {channel, call.clubId}));
    }
    // kVisible takes ?1 as the channel and ?2 as the club, so the previous id must stay third in
    // the argument list.
    return Answer().With(info).WithParam(0).With(call.db.List<CChatList>(
        fmt::format("SELECT * FROM chat WHERE ChatID > ?3 AND {} ORDER BY ChatID LIMIT {}", kVisible,
                    kMaxLinesAReply),
        {channel, call.clubId, prev}));
}

/// "club,licence,value" of the sender's own club.
std::string BoastText(Call& call, const std::string& clubName) {
    // The first piece is discarded and replaced by the stored name, so "Other,120,3" sent by
    // Rovers becomes "Rovers,120,3". Splitting at commas works because ClubNameArgument refuses
    // names that contain one.
    const std::vector<std::string> pieces = Split(call.Text("ChatMsg", kMaxMessage), ',');
    Require(pieces.size() == 3 && TryParseInt(pieces[1]) && TryParseInt(pieces[2]), "not a boast");
    return fmt::format("{},{},{}", clubName, pieces[1], pieces[2]);
}

// Every refusal comes before the line is stored, and the manner point is taken last, so a refused
// line costs nothing.
Answer SendChat(Call& call) {
    using enum eKZPChatType;
    const auto type = static_cast<eKZPChatType>(call.Int("ChatType"));
    const bool isBoast = type >= Boast0 && type <= Boast3;
    Require(type == Normal || type == Whisper || type == Association || type == Notice || isBoast,
            "not a kind of line that a club sends");
    // The sender is the caller, whatever the request names.
    const CClubInfo club = LoadClub(call, call.clubId);
    const std::string& name = club.Text(ClubField::Name);
    // A boast must name channel 0 and any other line one from 1 to 5. A notice passes this check
    // with an ordinary channel and is moved to 0 further down.
    int channel = call.Int("ChannelID", isBoast ? kEveryChannel : 1, isBoast ? kEveryChannel : kChannels);

    const auto ban = call.db.FirstRow("SELECT until FROM chat_ban WHERE ClubID = ?", {call.clubId});
    // Param tells the client how many seconds of the ban are left. A ban that has run out stays in
    // the table and is ignored. Boasts and notices are held back as well.
    if (ban && ban->Int64("until") > call.now)
        return Answer(Refusal::SendChat_ChatBlock)
            .WithParam(static_cast<int>(ban->Int64("until") - call.now));

    int receiver = 0;
    std::string receiverName;
    std::string message = isBoast ? BoastText(call, name) : call.Text("ChatMsg", kMaxMessage);
    Require(!message.empty(), "an empty line");
    if (type == Whisper) {
        receiverName = call.Text("ReceiveUserName", 64);
        receiver = FindClubByName(call, receiverName);
        if (receiver == 0 || receiver == call.clubId)
            return Refusal::SendChat_IsNotExistWhisperClub;
        // The lookup ignores case, so the name is read back to store it as the club spells it.
        receiverName = LoadClub(call, receiver).Text(ClubField::Name);
    }
    if (type == Notice) {
        if (!IsModerator(call, call.clubId))
            return Refusal::SendChat_ChatProhibition;
        channel = kEveryChannel;
    }
    // Boasts are free. Whispers, association lines and notices cost one manner point like an
    // ordinary line.
    if (!isBoast && !Spend(call, call.clubId, ClubField::Manner, 1))
        return Refusal::SendChat_IsNotEnoughManner;
    call.db.Insert(R"(INSERT INTO chat (ChannelID, ChatType, SendClubID, SendClubName, SendClubNation,
                                        ReceiveClubID, ReceiveClubName, ChatMsg) VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
                   {channel, static_cast<int>(type), call.clubId, name, club.Text(ClubField::Nation),
                    receiver, receiverName, message});
    return {};
}

// A non-moderator gets result 1, but only after both arguments have passed their range checks.
Answer ChatBlock(Call& call) {
    const int target = call.Int("ChatBlockClubID", 1);
    const int hours = call.Int("ChatBlockTime", 1, kMaxBanHours);
    if (!IsModerator(call, call.clubId))
        return Answer::OfResult(1);
    Require(call.db.Int("SELECT count(*) FROM club WHERE ID = ?", {target}) > 0, "no such club");
    // A new ban replaces the old one and is not added to it: 2 hours given during a 24-hour ban
    // leaves 2 hours from now. As the least is 1 hour, this call can shorten a ban but not lift
    // it.
    call.db.Run("INSERT OR REPLACE INTO chat_ban (ClubID, until) VALUES (?, ?)",
                {target, call.now + Timestamp{hours} * kHour});
    return {};
}

} // namespace

Feature ChatFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::ChatList, ChatList},
                      {eKZPMessage::SendChat, SendChat},
                      {eKZPMessage::ChatBlock, ChatBlock}},
            .onStart = SeedChannels};
}

} // namespace prxm2::server
