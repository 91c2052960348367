/*
 * Turns a typed chat line into a command for the caller to carry out, and changes nothing itself.
 * A line without a leading slash is sent as it stands, to the association or the normal chat. The
 * others are tested by prefix in a fixed order, whispers first and the admin command last, and a
 * line that fits none clears the input.
 */
#include "lobby/chat/ChatCommand.h"

#include <algorithm>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Unicode.h"

namespace prxm2 {
namespace {

using Kind = sChatCommand::Kind;

bool StartsWithAny(std::string_view line, std::initializer_list<std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return line.starts_with(prefix); });
}

/// The line from that character on.
std::string FromCharacter(std::string_view line, size_t character) {
    // Counted in characters, because the Korean command letters take three bytes each in UTF-8.
    // Position 3 is then the text after "/w " and "/ㅈ " alike, where a byte offset would cut into
    // the letter.
    const std::u32string characters = DecodeUtf8(line);
    return character < characters.size() ? EncodeUtf8(std::u32string_view(characters).substr(character)) : "";
}

/// The pieces between single blanks, empty ones included.
size_t CountPieces(std::string_view line) {
    // "/s" has one piece, "/s hi" two, and "/s " also two, the last of them empty.
    return static_cast<size_t>(std::ranges::count(line, ' ')) + 1;
}

sChatCommand Whisper(std::string_view line, std::string_view ownName) {
    const std::string rest = FromCharacter(line, 3);
    // Two blanks part the name from the message, so a name may hold single ones: "/w Red Fox
    // hello" gives "Red Fox" and "hello". With no double blank, the whole rest is handed back as
    // the name.
    const size_t blanks = rest.find("  ");
    if (blanks == std::string::npos)
        return {.kind = Kind::NeedsDoubleBlank, .whisperName = rest};
    std::string name = rest.substr(0, blanks);
    std::string message = rest.substr(blanks + 2);
    if (message.empty())
        return {.kind = Kind::KeepInput, .whisperName = name};
    // A whisper to nobody or to the user's own name is dropped.
    if (name.empty() || name == ownName)
        return {.kind = Kind::ClearInput, .whisperName = name};
    return {Kind::Send, eKZPChatType::Whisper, name, std::move(message), name};
}

} // namespace

sChatCommand ReadChatLine(std::string_view line, std::string_view ownName, bool association,
                          std::string_view adminCommand) {
    if (!line.starts_with('/'))
        return {Kind::Send, association ? eKZPChatType::Association : eKZPChatType::Normal, "",
                std::string(line)};
    if (StartsWithAny(line, {"/w", "/W", "/ㅈ"}))
        return Whisper(line, ownName);
    if (StartsWithAny(line, {"/s", "/S", "/ㄴ"})) {
        std::string message = FromCharacter(line, 3);
        // Both tests are needed: "/shello" leaves "ello" but has only one piece, and "/s " has two
        // pieces but no message.
        if (CountPieces(line) < 2 || message.empty())
            return {.kind = Kind::ClearInput};
        return {Kind::Send, eKZPChatType::Notice, "", std::move(message)};
    }
    if (line.starts_with("/c")) {
        // With no blank in the line, find gives npos, and adding 1 wraps it to 0, so the name is
        // the whole line; the piece count then rejects it. Exactly one blank is allowed: "/c Kim"
        // toggles the block, "/c Kim Lee" does not.
        std::string name(line.substr(line.find(' ') + 1));
        if (CountPieces(line) != 2 || name.empty())
            return {.kind = Kind::ClearInput};
        return {.kind = Kind::ToggleBlock, .receiver = std::move(name)};
    }
    // Every line starts with an empty prefix, so without the first test an empty admin command
    // would match any slash line that gets this far.
    if (!adminCommand.empty() && line.starts_with(adminCommand))
        return {.kind = Kind::ToggleAdmin};
    return {.kind = Kind::ClearInput};
}

} // namespace prxm2
