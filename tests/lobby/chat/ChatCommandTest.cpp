/*
 * Feeds typed lines to ReadChatLine and checks the command that comes back: whether to send,
 * toggle something, keep the input or clear it, and with which receiver and text. One table covers
 * the plain lines and the slash commands, and a second test covers the association switch and an
 * empty moderator command. The calls stand alone, with no server, window or state shared between
 * them.
 */
#include "lobby/chat/ChatCommand.h"

#include <gmock/gmock.h>

namespace prxm2 {
namespace {

using Kind = sChatCommand::Kind;
using enum eKZPChatType;

// An aggregate filled in this order: a case names the line and the kind, and whatever it leaves
// out is Normal or empty.
struct sCase {
    std::string line;
    Kind kind;
    eKZPChatType type = Normal;
    std::string receiver;
    std::string message;
    // Checked for every case, even where nothing is sent. Without a double blank it is the whole
    // rest of the line, as in "Alpha FC hello".
    std::string whisperName;
};

TEST(ChatCommand, EachLineAsksForWhatItSays) {
    // A club name may hold single blanks, so the first double blank ends it. "/w Alpha FC  hi
    // there" therefore gives "Alpha FC" and "hi  there", with the later pair kept in the message.
    // In "/w   hello" the pair follows the command's own blank at once, so the name is empty.
    const sCase cases[] = {
        {"hello", Kind::Send, Normal, "", "hello"},
        {"/w Alpha FC  hello", Kind::Send, Whisper, "Alpha FC", "hello", "Alpha FC"},
        {"/W Alpha FC  hi  there", Kind::Send, Whisper, "Alpha FC", "hi  there", "Alpha FC"},
        {"/w Alpha FC hello", Kind::NeedsDoubleBlank, Normal, "", "", "Alpha FC hello"},
        {"/w", Kind::NeedsDoubleBlank},
        {"/w ", Kind::NeedsDoubleBlank},
        {"/w Alpha FC  ", Kind::KeepInput, Normal, "", "", "Alpha FC"},
        {"/w Harbour City  hello", Kind::ClearInput, Normal, "", "", "Harbour City"},
        {"/w   hello", Kind::ClearInput},
        // Offsets count characters: a Korean command is as long as a Latin one.
        {"/ㅈ 축구단  안녕하세요", Kind::Send, Whisper, "축구단", "안녕하세요", "축구단"},
        {"/w نادي الفجر  مرحبا", Kind::Send, Whisper, "نادي الفجر", "مرحبا", "نادي الفجر"},
        {"/s", Kind::ClearInput},
        {"/s ", Kind::ClearInput},
        {"/s Big news", Kind::Send, Notice, "", "Big news"},
        {"/ㄴ 점검 안내", Kind::Send, Notice, "", "점검 안내"},
        {"/c Bravo", Kind::ToggleBlock, Normal, "Bravo"},
        {"/c 축구단", Kind::ToggleBlock, Normal, "축구단"},
        {"/c Alpha FC", Kind::ClearInput},
        {"/c", Kind::ClearInput},
        {"/c ", Kind::ClearInput},
        {"/qelvo", Kind::ToggleAdmin},
        {"/dance", Kind::ClearInput},
    };
    for (const sCase& each : cases) {
        // The second argument is the player's own club, which is why a whisper to Harbour City
        // only clears the input.
        const sChatCommand command = ReadChatLine(each.line, "Harbour City", false, "/qelvo");
        EXPECT_EQ(command.kind, each.kind) << each.line;
        EXPECT_EQ(command.whisperName, each.whisperName) << each.line;
        if (each.kind == Kind::Send) {
            EXPECT_EQ(command.type, each.type) << each.line;
            EXPECT_EQ(command.message, each.message) << each.line;
        }
        // A block has a receiver but no message, so it shares this check and not the one above.
        if (each.kind == Kind::Send || each.kind == Kind::ToggleBlock) {
            EXPECT_EQ(command.receiver, each.receiver) << each.line;
        }
    }
}

TEST(ChatCommand, AssociationChatOnlyChangesPlainLines) {
    EXPECT_EQ(ReadChatLine("hello", "Me", true, "/qelvo").type, Association);
    EXPECT_EQ(ReadChatLine("/w You  hi", "Me", true, "/qelvo").type, Whisper);
    // With an empty moderator command the same word counts as unknown and clears the input, as
    // "/dance" does.
    EXPECT_EQ(ReadChatLine("/qelvo", "Me", false, "").kind, Kind::ClearInput)
        << "no moderator command is set";
}

} // namespace
} // namespace prxm2
