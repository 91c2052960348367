#pragma once

#include <deque>
#include <string>

#include "core/Singleton.h"
#include "engine/base/Color.h"
#include "net/records/SocialRecords.h"

namespace prxm2 {

/// One line as the chat window draws it.
struct sChat {
    std::string szText;
    Color cColor;
};

/// The chat records that have come and are not shown yet, and the lines that the ticker has shown and the
/// chat window has not taken yet. Both live for the run, and keep the newest 200.
class KZPChattingManager : public Singleton<KZPChattingManager> {
public:
    static constexpr size_t kKept = 200;

    /// Appends the rows in order, then drops the oldest beyond 200.
    void InsertChatList(const CChatList& list);
    void InsertPopupChatList(const std::string& text, Color color) {
        m_lstPopupChatList.push_back({text, color});
    }
    void RemovePopupChatList(); ///< keeps the newest 200 window lines

    std::deque<CChat>& GetChatList() { return m_lstChatList; }
    std::deque<sChat>& GetPopupChatList() { return m_lstPopupChatList; }
    void RemoveAllChatList() { m_lstChatList.clear(); }
    void RemoveAllPopupChatList() { m_lstPopupChatList.clear(); }

    /// Opens the chat window.
    void OnClickChat();

private:
    std::deque<CChat> m_lstChatList;
    std::deque<sChat> m_lstPopupChatList;
};

} // namespace prxm2
