#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One line of the chat, in the ticker and in the chat window alike.
class KZPCtrlItemChat : public KZPCtrl {
public:
    enum Type { ChatLine, OwnWhisper, NoticeLine };

    Ref<Label> m_lblOutput1; ///< the sender; some rows have none
    Ref<Label> m_lblOutput2; ///< the text
    Ref<Sprite> m_sprEmoticon;
    Ref<KZPButtonMessage> m_btnTranslation;
    int m_type = ChatLine;

    /// Draws a line that the chat's one format made. `limit` has no effect.
    void SetOutput(uint32_t lineNo, const std::string& text, Color color, bool limit);

    void OnClick() override; ///< asks for the card of the line's sender
    void OnCopyClipboard();  ///< copies the text and opens a translation of it
    void OnClickClubInfo() {}
};

} // namespace prxm2
