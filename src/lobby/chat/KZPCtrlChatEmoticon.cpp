/*
 * Turns a button's index into an emoticon code and tells the text engine which picture each code
 * draws. Clicks count from 0 and codes from 1, so the two differ by one.
 */
#include "lobby/chat/KZPCtrlChatEmoticon.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Symbols.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "lobby/chat/KZPCtrlPopupChatting.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

std::string KZPCtrlChatEmoticon::GetEmoticon(int idx) const {
    // The check against ChildCount covers a panel with fewer than 36 buttons.
    if (idx < 1 || idx > kCount || idx > m_rootIcons->ChildCount())
        return "";
    const std::vector<Label*> labels = m_rootIcons->Child(idx - 1).GetAllBelow<Label>(true);
    return labels.empty() ? "" : labels.front()->Text();
}

void KZPCtrlChatEmoticon::OnClickEmoticon(int idx) {
    // Index 0 sends @01; the two digits are needed to match the codes of RegisterEmoticons.
    if (auto* window = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupChatting>(eCtrl::PopupChatting))
        window->EmoticonSend(Format("@{0:D2}", idx + 1));
    Hide();
}

void RegisterEmoticons() {
    std::vector<TextSymbol> symbols;
    for (int number = 1; number <= KZPCtrlChatEmoticon::kCount; ++number) {
        const std::string code = Format("{0:D2}", number);
        symbols.push_back({"@" + code, std::string(RequireSprite("emoticon" + code))});
    }
    SetTextSymbols(std::move(symbols));
}

ENGINE_COMPONENT(KZPCtrlChatEmoticon, KZPCtrl) {
    ENGINE_FIELDS(m_rootIcons);
    ENGINE_HANDLERS(OnClickEmoticon);
}

} // namespace prxm2
