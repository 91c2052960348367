#pragma once

#include <string>

#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The whole chat: the lines since the start, by tab, the input with its commands, the channel, the
/// emoticons, the colours, the manner points and the settings.
class KZPCtrlPopupChatting : public KZPCtrl {
public:
    /// Remembers whom to whisper to, and focuses the input, which then begins with the whisper command.
    void SetWhisperName(const std::string& szClubName);
};

} // namespace prxm2
