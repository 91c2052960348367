/*
 * Turns a chat record into the line and colour that a row draws, and the user's own good cards
 * into boasts for others. GetChatString picks a layout by the record's type. Its marks are a
 * contract with the rows in KZPCtrlItemChat: a leading slash and badge number, a colon after the
 * sender, an arrow in a sent whisper, and #N@ before a notice. A boast makes a round trip:
 * SetChatBoast packs three fields with commas, and BoastLine splits them when the record comes
 * back. An empty line tells the caller to show nothing.
 */
#include "lobby/chat/ChatLines.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Data = KZPDataManager;
using Chat = eKZPMSGChat;

constexpr int kGreetingColor = 0xFF9600;

// An unreadable field gives nullopt, which equals no number, so a club ID that cannot be parsed
// never matches the user's own.
std::optional<int> NumberOf(const CChat& chat, Chat field) {
    return TryParseInt(chat.Text(field));
}

/// The display name of a card, or nothing for a licence that no player has.
std::optional<std::string> PlayerName(std::string_view licence) {
    const std::optional<int> key = TryParseInt(licence);
    // The map is checked first because the licence came in another user's message and need not be
    // known here.
    if (!key || !Data::inst().m_mapPlayerName.Find(*key))
        return std::nullopt;
    return Data::inst().GetPlayerName(*key, eNameType::display);
}

/// The string key of a boast, by its type and the value that it carries: the grade, or the potential.
std::string BoastKey(eKZPChatType type, const std::string& value) {
    using enum eKZPChatType;
    // Only the text 5 picks the A string; a 4, or whatever else arrives, gets the B string, so
    // these boast types have a key for every value.
    const bool best = value == "5";
    switch (type) {
    case Boast0: return best ? "chatBoastGetA" : "chatBoastGetB";
    case Boast1: return best ? "chatBoastCombineA" : "chatBoastCombineB";
    case Boast3: return best ? "chatBoastFaA" : "chatBoastFaB";
    case Boast2:
        return value == "50"   ? "chatBoastoPoten50"
               : value == "40" ? "chatBoastoPoten40"
                               : "chatBoastoPoten30";
    default: return "";
    }
}

/// "club,licence,value". Another user wrote it, so a line that cannot be read is dropped, not shown.
std::string BoastLine(eKZPChatType type, const std::string& message) {
    // With "Alpha,1234,5" the pieces are the club, the licence and the grade; PlayerName looks up
    // 1234, and BoastKey takes the 5.
    const std::vector<std::string> pieces = Split(message, ',');
    if (pieces.size() < 3)
        return "";
    const std::optional<std::string> player = PlayerName(pieces[1]);
    if (!player)
        return "";
    const std::string text = Format(Data::GetString("system", BoastKey(type, pieces[2])),
                                    Format("[00fff0]{0}[-]", pieces[0]), Format("[e4ff00]{0}[-]", *player));
    return Format("{0}", Format("[ffc000]{0}[-]", text));
}

std::string NationCode(const CChat& chat) {
    return Data::inst().GetNationCode(chat.Text(Chat::SendClubNation)).szCode;
}

std::string PublicLine(const CChat& chat) {
    const std::string& name = chat.Text(Chat::SendClubName);
    const std::string& message = chat.Text(Chat::ChatMsg);
    const int badge = NumberOf(chat, Chat::SendClubBadge).value_or(0);
    // With code KR, club Alpha, message hi and badge 3 the line is /3(KR)Alpha:hi; without a
    // badge, or with one that cannot be read, it is (KR)Alpha:hi. KZPCtrlItemChat takes a leading
    // slash as the sign of a badge.
    if (badge != 0)
        return Format("/{3}({0}){1}:{2}", NationCode(chat), name, message, badge);
    return Format("({0}){1}:{2}", NationCode(chat), name, message);
}

class Boasts final : public ChatBoasts {
public:
    void SetChatBoast(eKZPChatType type, int licence, int grade, int potential) override {
        using enum eKZPChatType;
        const std::string club = KZPClubManager::inst().GetClubSTR(KZPClubManager::Field::Name);
        if (type == Boast0 || type == Boast1 || type == Boast3) {
            // Grades 4 and 5 go out to the chat; another grade is only told to the user, as a
            // local system line naming the player.
            if (grade == 4 || grade == 5)
                return Send(type, Format("{0},{1},{2}", club, licence, grade));
            const std::string& player = Data::inst().GetPlayerName(licence, eNameType::display);
            KZPCtrlManager::inst().AddSystemChatList(
                Format(Data::GetClientMessage("scout"), Format("[e4ff00]{0}[-]", player)));
        } else if (type == Boast2 && (potential == 30 || potential == 40 || potential == 50)) {
            Send(type, Format("{0},{1},{2}", club, licence, potential));
        }
    }

private:
    static void Send(eKZPChatType type, const std::string& text) {
        const std::string club = KZPClubManager::inst().GetClubSTR(KZPClubManager::Field::Name);
        KZPWebServer::inst().RequestSendChat(0, type, club, "", 0, "", text);
    }
};

} // namespace

ChatBoasts& ChannelBoasts() {
    static Boasts boasts;
    return boasts;
}

std::string KZPGlobal::GetChatString(const CChat& chat, Color& color, bool isLineEnd) {
    using enum eKZPChatType;
    const std::optional<int> type = NumberOf(chat, Chat::ChatType);
    if (!type)
        return "";
    const int me = KZPClubManager::inst().GetClubID();
    const std::optional<int> sender = NumberOf(chat, Chat::SendClubID);
    const std::string& message = chat.Text(Chat::ChatMsg);
    switch (static_cast<eKZPChatType>(*type)) {
    case Normal: color = Utils::HexToColor(sender == me ? 0x00A6FF : 0xFFFFFF); return PublicLine(chat);
    case Association: color = Utils::HexToColor(0x5DF138); return PublicLine(chat);
    case Whisper:
        if (sender == me) {
            color = Utils::HexToColor(0xC8FF00);
            return Format("{0}>{1}:{2}", chat.Text(Chat::SendClubName), chat.Text(Chat::ReceiveClubName),
                          message);
        }
        // The sender was tested first, so here the whisper came from someone else; one addressed
        // to a third club is dropped.
        if (NumberOf(chat, Chat::ReceiveClubID) == me) {
            color = Utils::HexToColor(0xFF2400);
            return Format("{0}:{1}", chat.Text(Chat::SendClubName), message);
        }
        return "";
    case Notice:
    case SystemNotice:
        color = Utils::HexToColor(0xD9962C);
        if (isLineEnd)
            KZPCtrlManager::inst().ActiveNotice(message);
        // KZPCtrlItemChat knows a notice by this prefix at the very start of the line, so both
        // must change together.
        return Format("#N@{0}", message);
    case Boast0:
    case Boast1:
    case Boast2:
    case Boast3:
        color = Utils::HexToColor(0xFFFFFF);
        return BoastLine(static_cast<eKZPChatType>(*type), message);
    default: return "";
    }
}

void KZPGlobal::EnterChannel(const std::string& /*szChannelName*/) {
    const Color color = Utils::HexToColor(kGreetingColor);
    if (Data::GetCurrentLang() == eDataString::KOR) {
        for (const char* key : {"caution1", "caution2"})
            KZPCtrlManager::inst().AddChatList(Data::GetString("intro", key), color);
    }
    KZPCtrlManager::inst().AddChatList(Data::GetString("intro", "greeting"), color);
}

} // namespace prxm2
