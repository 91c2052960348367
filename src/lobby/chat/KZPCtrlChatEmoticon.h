#pragma once

#include <string>

#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The picker of the 36 emoticons. Each button's label holds the emoticon's text, which labels draw as its
/// picture; a click sends "@01" to "@36" at once, after whatever was typed.
class KZPCtrlChatEmoticon : public KZPCtrl {
public:
    static constexpr int kCount = 36;

    Ref<Object> m_rootIcons; ///< the 36 buttons, each holding a label

    /// The text of emoticon `idx`, from 1 to 36; "" outside that range.
    std::string GetEmoticon(int idx) const;

    void OnClickEmoticon(int idx);
    void OnClickExit() override { Hide(); }
};

/// What "@01" to "@36" stand for, for every label: the emoticons' pictures.
void RegisterEmoticons();

} // namespace prxm2
