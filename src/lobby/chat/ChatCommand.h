#pragma once

#include <string>
#include <string_view>

#include "net/records/CallEnums.h"

namespace prxm2 {

/// What a line typed into the chat window asks for. Offsets into it count characters, not bytes, so Korean
/// and Arabic names cut where they are meant to.
struct sChatCommand {
    enum class Kind {
        Send,             ///< `type`, `receiver` and `message` go to the server, and the input empties
        KeepInput,        ///< nothing happens, and the input keeps the text for correction
        ClearInput,       ///< nothing is sent, and the input empties
        NeedsDoubleBlank, ///< a whisper without the two blanks after the name: client message 73
        ToggleBlock,      ///< `receiver` is blocked, or freed; the input empties
        ToggleAdmin,      ///< the moderator panel turns over; the input empties
    };

    Kind kind = Kind::KeepInput;
    eKZPChatType type = eKZPChatType::Normal;
    std::string receiver;
    std::string message;
    std::string whisperName; ///< whom the next focus of the input whispers to; "" for nobody
};

/// Reads a line that has passed the word filter and the text check. `ownName` is the user's club name,
/// `association` whether the window is in association chat, and `adminCommand` the moderator's command.
///
///     /w Alpha FC  hello    a whisper: the name ends at two blanks
///     /s Big news           a notice, which the server lets only moderators send
///     /c Bravo              blocks or frees Bravo; a name of several words is not taken
sChatCommand ReadChatLine(std::string_view line, std::string_view ownName, bool association,
                          std::string_view adminCommand);

} // namespace prxm2
