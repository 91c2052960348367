#pragma once

// Enums whose numbers travel as the arguments of calls.

namespace prxm2 {

enum class eKZPMatchType {
    None = -1,
    Friendly,
    Arcade,
    AMatch,
    Infinity,
    WorldRanking,
    NimbraLeague,
    Tournament
};

enum class eKZPChatType {
    Normal,
    Whisper,
    Association,
    Notice = 10,
    SystemNotice,
    Boast0 = 20,
    Boast1,
    Boast2,
    Boast3
};

} // namespace prxm2
