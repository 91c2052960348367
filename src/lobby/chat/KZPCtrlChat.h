#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "net/records/SocialRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/Roles.h"

namespace prxm2 {

/// The chat ticker: a strip of the newest two lines on Home, the live screen and every screen with a back
/// button. While shown it asks for the channel's new lines about every 4 s and shows them, at most one a
/// frame; every line it shows waits in the store for the chat window too. A tap opens the chat window.
///
/// It stands in the top bar, in the room between the title and the state bar; on the live screen, which has
/// no top bar, at the bottom between the camera buttons and the quick view.
///
/// Its first phase reads the history of channel 1 and shows it whole; it ends with the first line shown, and
/// never comes back in a run.
class KZPCtrlChat : public KZPCtrl, public ChatBar {
public:
    static constexpr float kPollSeconds = 4;

    Ref<Grid> m_grdOutput;
    Ref<ScrollView> m_scrollView;
    std::array<Ref<Object>, 2> m_trmItemPrefab; ///< left-to-right, right-to-left

    bool bGetPrevChatList = true;
    uint32_t nLineCount = 0;
    bool bScrollBarBegin = false;

    /// The poll timer, which the server's replies and the chat window move too. 5.1 at the start of a run.
    static float& ChatTime();

    void AddChatListCtrl(const CChatList& list);                         ///< the rows go to the store
    void AddChatListCtrl(const std::string& text, Color color) override; ///< a local line, unless blocked
    void IncreseChatTimer() override { ChatTime() += 3; }
    void ResetChatTimer() override { ChatTime() = 0; }

    void InsertText(const std::string& text, Color color);

    void OnClickChat(); ///< opens the chat window

    void OnCreate() override;
    void OnShow() override;
    void OnLateFrame() override { Place(); }

private:
    Routine UpdateChatList();
    Routine AddChatList();
    void TakeHistory();
    void TakeOneLine();
    /// The line of the next record of the store that is new, or nothing when that record is not.
    std::optional<std::pair<std::string, Color>> TakeRecord(bool isLineEnd);
    std::vector<Object*> Rows() const;
    void Place();
};

namespace KZPGlobal {

/// The chat ticker's `AddChatListCtrl`, when it is there.
void AddChat(const CChatList& list);

} // namespace KZPGlobal
} // namespace prxm2
