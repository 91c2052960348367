#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "lobby/chat/ChatCommand.h"
#include "lobby/chat/KZPCtrlItemChat.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

class KZPCtrlChatColorTable;
class KZPCtrlChatEmoticon;
class KZPCtrlPopupChatSetting;

/// The whole chat: the lines since the start, by tab, the input with its commands, the channel, the
/// emoticons, the colours, the manner points and the settings.
///
/// Lines come only through the chat store's window queue, which the ticker fills and trims to 200; the window
/// takes them each frame while it is shown, and keeps the newest 200 rows. What it sends comes back through
/// the ticker's next poll. Losing the focus empties the input, so the buttons beside it leave the focus where
/// it is.
class KZPCtrlPopupChatting : public KZPCtrl {
public:
    static constexpr int kRows = 200;
    static constexpr int kTabs = 4;
    static constexpr int kChannels = 5;

    Ref<KZPCtrlPopupChatSetting> m_ctrlSetting;
    Ref<TextInput> m_inpChat;
    Ref<KZPCtrlList> m_ctrlView;
    std::array<Ref<KZPCtrlItemChat>, 2> m_ctrlItemPrefab; ///< left to right, right to left
    Ref<KZPCtrlChatColorTable> m_ctrlChatColorTable;
    Ref<KZPCtrlChatEmoticon> m_ctrlChatEmoticon;
    Ref<Object> m_objAdmin; ///< the moderator panel
    Ref<Label> m_lblColor;  ///< in the chosen chat colour
    Ref<Label> m_lblTargetName;
    Ref<TextInput> m_inpTargetID; ///< the moderator types the club's ID here
    Ref<Label> m_lblMannerPoint;
    Ref<Label> m_lblMannerCool;
    Ref<DropDown> m_ddChannel;
    std::string m_szAdminCommand = "/qelvo"; ///< what opens the moderator panel

    std::string m_szWhisperName;
    int selectedIndex = 1; ///< the channel last chosen
    bool m_bAdmin = false;
    std::string m_szTargetID;
    std::string m_szTargetName;
    int m_nTab = 0; ///< 0 all that the filters let through; n shows only rows of type n - 1
    double cool = 0;
    double remain = 0;
    bool bSetDragAmount = false;
    uint32_t nLineCount = 0;
    bool bScrollBarBegin = false;
    int m_iChatType = 0; ///< 0 channel chat, otherwise association chat

    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void UpdateControl() override;
    void OnClickExit() override;
    void SetPopup() override { Show(); }

    void InsertText(const std::string& text, Color color);
    void OnClickTab(int index);
    void OnClickChatSend();
    void OnSelected();
    void OnDeselected();

    /// Remembers whom to whisper to, and focuses the input, which then begins with the whisper command.
    void SetWhisperName(const std::string& szClubName);
    void SendWhisper(const std::string& name, const std::string& msg);
    void OnClickNotice(int);
    void OnClickChatType(int index) { m_iChatType = index; }
    void SetChannel();
    void ChangeChannel(int nChannel);
    void EmoticonSend(const std::string& str);
    void OnClickEmiticon();
    void OnClickColorTable();
    void ChangeChatColor(int index);
    void OnChangeTargetID();
    void OnClickChatBlock(int time);
    /// The server's answer to the oldest block still waiting for one: only a block it carried out is toasted.
    void OnChatBlockAnswered(bool done);
    void OnClickOpenCafe();
    void OnClickSetting();
    void OnLanguageChanged() { FillChannels(); }

    /// Whether a row of that type shows in the current tab.
    bool IsShownInTab(int type) const;

private:
    void FillChannels();
    void Carry(const sChatCommand& command);
    void AfterSend();
    void ApplyTab();
    void FollowNewest();
    void ShowCooling();
    Routine SetDragAmountLineEnd();
    Routine PopupSetting();

    std::deque<uint32_t> m_lines;          ///< the rows' names, the oldest first
    std::deque<std::string> m_blocksAsked; ///< the toast of each block sent and not yet answered
};

} // namespace prxm2
