/*
 * Trims both chat queues from the front, so the oldest entries go first.
 */
#include "lobby/chat/KZPChattingManager.h"

#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

template <typename T>
void KeepNewest(std::deque<T>& list) {
    // A batch can overshoot by many: 195 kept plus 10 new makes 205, so five are dropped.
    while (list.size() > KZPChattingManager::kKept)
        list.pop_front();
}

} // namespace

void KZPChattingManager::InsertChatList(const CChatList& list) {
    for (const auto& row : list)
        m_lstChatList.push_back(*row);
    KeepNewest(m_lstChatList);
}

// InsertPopupChatList does not trim, so the ticker calls this afterwards.
void KZPChattingManager::RemovePopupChatList() {
    KeepNewest(m_lstPopupChatList);
}

void KZPChattingManager::OnClickChat() {
    if (KZPCtrl* window = KZPCtrlManager::inst().FindCtrl(eCtrl::PopupChatting))
        window->Show();
}

ENGINE_COMPONENT(KZPChattingManager, Component) {
    ENGINE_HANDLERS(OnClickChat);
}

} // namespace prxm2
