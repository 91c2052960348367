#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One line of the chat, in the ticker and in the chat window alike. Its texts come from the chat's one line
/// format: "(NAT)Sender:text", "Me>Other:text", "#N@notice", or a system line without a ":".
class KZPCtrlItemChat : public KZPCtrl {
public:
    enum Type { ChatLine, OwnWhisper, NoticeLine };

    Ref<Label> m_lblOutput1; ///< the sender; some rows have none
    Ref<Label> m_lblOutput2; ///< the text
    Ref<Sprite> m_sprEmoticon;
    Ref<KZPButtonMessage> m_btnTranslation;
    int m_type = ChatLine;

    /// Names the row `lineNo` and draws the line in `color`. `limit` has no effect.
    void SetOutput(uint32_t lineNo, const std::string& text, Color color, bool limit);

    void OnClick() override; ///< asks for the card of the line's sender
    void OnCopyClipboard();  ///< copies the text and opens a translation of it
    void OnClickClubInfo() {}

    /// The club named in a coloured sender such as "[FFFFFF](ENG)Alpha FC[-]" or "[C8FF00]Me>Alpha FC[-]";
    /// "" when there is none.
    static std::string SenderClubName(std::string_view sender);

    /// The translation page for a text in the current language. The text travels escaped, so that nothing
    /// in it can change the address.
    static std::string TranslationAddress(std::string_view text);

private:
    std::string m_szSender; ///< the sender as the sender label shows it, also in rows without one
};

} // namespace prxm2
