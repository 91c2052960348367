/*
 * Paints each button's swatch from the palette and passes a picked index to the chat window, so
 * button order and palette order must match.
 */
#include "lobby/chat/KZPCtrlChatColorTable.h"

#include "engine/scene/Reflect.h"
#include "lobby/chat/KZPCtrlPopupChatting.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

Color KZPCtrlChatColorTable::ColorAt(int index) const {
    if (m_colorList.empty())
        return kWhite;
    // An index kept from a longer palette still yields a colour: with 8 colours, index 8 or -1
    // gives the first.
    return index >= 0 && index < static_cast<int>(m_colorList.size()) ? m_colorList[index]
                                                                      : m_colorList.front();
}

void KZPCtrlChatColorTable::OnCreate() {
    m_colorBox.clear();
    for (int index = 0; index < m_rootIcons->ChildCount(); ++index) {
        Object& button = m_rootIcons->Child(index);
        auto& swatch = button.Child(0).Require<Sprite>();
        // A button beyond the palette's end gets the first colour too.
        swatch.color = ColorAt(index);
        m_colorBox.emplace_back(swatch);
    }
}

void KZPCtrlChatColorTable::OnClickColorPick(int idx) {
    if (auto* window = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupChatting>(eCtrl::PopupChatting))
        window->ChangeChatColor(idx);
    Hide();
}

ENGINE_COMPONENT(KZPCtrlChatColorTable, KZPCtrl) {
    ENGINE_FIELDS(m_rootIcons, m_colorList);
    ENGINE_HANDLERS(OnClickColorPick);
}

} // namespace prxm2
