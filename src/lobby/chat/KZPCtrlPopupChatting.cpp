/*
 * Runs the chat window: it moves queued chat lines into rows and turns typed lines into requests
 * or local changes. An incoming line passes from OnFrame to InsertText, which trims old rows, adds
 * one and shows or hides it by tab. An outgoing line passes from OnClickChatSend through
 * ReadChatLine to Carry, which decides whether the input is cleared. m_lines holds the names of
 * the rows still present, and both trimming and tab changes work from it. The remembered whisper
 * name links sending to focus, since OnSelected writes it back into the input.
 */
#include "lobby/chat/KZPCtrlPopupChatting.h"

#include <charconv>

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/chat/KZPChattingManager.h"
#include "lobby/chat/KZPCtrlChatColorTable.h"
#include "lobby/chat/KZPCtrlChatEmoticon.h"
#include "lobby/chat/KZPCtrlPopupChatSetting.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

using Club = eKZPMSGClubInfo;
using Kind = sChatCommand::Kind;

const CClubInfo& MyClub() {
    return *KZPClubManager::inst().m_cMyClubInfo;
}

ScrollView* ViewOf(const KZPCtrlList& list) {
    return list.m_grid ? KZPGridController::ViewOf(*list.m_grid) : nullptr;
}

} // namespace

void KZPCtrlPopupChatting::OnCreate() {
    for (const Ref<KZPCtrlItemChat>& prefab : m_ctrlItemPrefab)
        prefab->GetObject().Hide();
}

void KZPCtrlPopupChatting::OnStart() {
    m_objAdmin->Show(m_bAdmin);
    UpdateControl();
}

void KZPCtrlPopupChatting::OnShow() {
    KZPCtrl::OnShow();
    KZPCtrlManager::inst().SetCollider(GetObject(), eBackground::Dismissable);
    KZPGridController::Reposition(*m_ctrlView->m_grid);
    // Armed here and spent by the first OnFrame that takes lines, so a reopened window moves to
    // the newest line.
    bSetDragAmount = true;
    m_ctrlChatColorTable->GetObject().Hide();
    m_ctrlChatEmoticon->GetObject().Hide();
    m_lblColor->color = m_ctrlChatColorTable->ColorAt(KZPClubManager::inst().GetChatColorIndex());
    FillChannels();
}

// The settings lie inside the window, so they close with it, whichever way it closes; their modal background
// would otherwise stay behind, and keep the back key from every screen.
void KZPCtrlPopupChatting::OnHide() {
    if (m_ctrlSetting && m_ctrlSetting->GetObject().IsActive())
        m_ctrlSetting->OnClickExit();
}

void KZPCtrlPopupChatting::FillChannels() {
    std::vector<std::string> names;
    for (int channel = 1; channel <= kChannels; ++channel)
        names.push_back(KZPDataManager::GetString("channel", channel));
    m_ddChannel->SetItems(names);
    // Channel ids start at 1 and drop-down places at 0, so channel 3 selects place 2.
    m_ddChannel->SelectQuietly(KZPClubManager::inst().GetChannelID() - 1);
}

void KZPCtrlPopupChatting::OnClickExit() {
    ClosePopup();
}

// The manner points refill when their cool-down, counted from the club record's arrival, runs out.
void KZPCtrlPopupChatting::UpdateControl() {
    m_lblMannerPoint->SetText(std::to_string(MyClub().Int(Club::Manner)));
    // A record that arrived at 100 with a cool-down of 600 gives cool 700, so at time 250 remain
    // is 450. Once 700 has passed, the clamp gives 0 and the label is emptied.
    cool = KZPClubManager::inst().m_fLastUpdateTimeClub + MyClub().Int(Club::MannerCool);
    remain = std::max(0.0, cool - Time::Now());
    if (remain == 0)
        m_lblMannerCool->SetText("");
    else
        ShowCooling();
}

void KZPCtrlPopupChatting::ShowCooling() {
    m_lblMannerCool->SetText(KZPGlobal::TimeStringMinutes(static_cast<int>(remain)));
}

void KZPCtrlPopupChatting::OnFrame() {
    KZPCtrl::OnFrame();
    if (remain > 0) {
        remain = std::max(0.0, cool - Time::Now());
        ShowCooling();
        // The request goes out once, on the frame where remain falls to 0, since the outer test
        // then fails until UpdateControl sets a new cool-down.
        if (remain == 0)
            KZPWebServer::inst().RequestUpdateMannerPoint();
    }

    std::deque<sChat>& queue = KZPChattingManager::inst().GetPopupChatList();
    const bool took = !queue.empty();
    while (!queue.empty()) {
        const sChat line = std::move(queue.front());
        queue.pop_front();
        InsertText(line.szText, line.cColor);
    }
    // The order of the two tests matters: a frame without lines leaves the flag set for a later
    // one.
    if (took && std::exchange(bSetDragAmount, false))
        StartRoutine(SetDragAmountLineEnd());
}

void KZPCtrlPopupChatting::InsertText(const std::string& text, Color color) {
    // Follow the newest line only while the reader is at the end already.
    bool follow = false;
    // The position has to be read before rows are removed or added, as both change the length of
    // the content.
    const ScrollView* view = ViewOf(*m_ctrlView);
    const bool hasBar = view && view->bar;
    // The first call alone takes this branch, where a bar at 0 also counts as being at the end;
    // later calls need more than 0.9.
    if (!std::exchange(bScrollBarBegin, true))
        follow = hasBar && view->Position() == 0;
    follow = follow || (hasBar && view->Position() > 0.9f);

    // Trimming to 199 before the add keeps at most 200 rows: with rows 0 to 199 present, the next
    // line deletes row 0 and becomes row 200.
    while (static_cast<int>(m_lines.size()) >= kRows) {
        m_ctrlView->DeleteItem(static_cast<int>(m_lines.front()));
        m_lines.pop_front();
    }
    KZPGridController::Reposition(*m_ctrlView->m_grid);

    const KZPCtrlItemChat& prefab = *m_ctrlItemPrefab[KZPDataManager::IsAlignRight() ? 1 : 0];
    Object& row = m_ctrlView->Adding(prefab.GetObject());
    row.SetName(std::to_string(nLineCount));
    row.Show();
    auto& item = row.Require<KZPCtrlItemChat>();
    item.SetOutput(nLineCount, text, color, false);
    // The counter is not reset when rows are trimmed, so names are not reused and m_lines stays in
    // order of age. Rows hidden by the tab are kept here as well, which lets OnClickTab bring them
    // back.
    m_lines.push_back(nLineCount++);
    row.Show(IsShownInTab(item.m_type));

    if (follow)
        StartRoutine(SetDragAmountLineEnd());
}

// Tabs above 0 pick one type and ignore the filters: tab 2 shows type 1, the own whispers. Tab 0
// shows types 0 to 2 whose filter is 1, and hides a type outside that range instead of reading
// past the filters.
bool KZPCtrlPopupChatting::IsShownInTab(int type) const {
    if (m_nTab > 0)
        return type == m_nTab - 1;
    const auto& filters = KZPDataManager::inst().m_iChatFilter;
    return type >= 0 && type < 3 && filters[type] == 1;
}

Routine KZPCtrlPopupChatting::SetDragAmountLineEnd() {
    // The grid is laid out first, so that position 1, the end, takes in rows just added or shown.
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, 0, 1, 0);
    if (ScrollView* view = ViewOf(*m_ctrlView))
        view->SetPosition(1);
    co_return;
}

void KZPCtrlPopupChatting::OnClickTab(int index) {
    m_nTab = index;
    for (const uint32_t line : m_lines) {
        if (Object* row = m_ctrlView->GetListItem(static_cast<int>(line)))
            row->Show(IsShownInTab(row->Require<KZPCtrlItemChat>().m_type));
    }
    StartRoutine(SetDragAmountLineEnd());
}

void KZPCtrlPopupChatting::OnClickChatSend() {
    // With no points left the line is refused before the input is read, so the typed text stays.
    if (MyClub().Int(Club::Manner) == 0) {
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("notEnoughChatPoint"));
        return;
    }
    // The buttons keep the focus, so a syllable still being composed is taken in here.
    m_inpChat->CommitComposition();
    const std::string line = KZPDataManager::inst().ChatFiltering(m_inpChat->Value());
    // A line that fails the check stays in the input, unsent, for the user to mend.
    if (line.empty() || !KZPGlobal::IsValidString(line, false, false, "silent"))
        return;
    const sChatCommand command =
        ReadChatLine(line, MyClub().Text(Club::Name), m_iChatType != 0, m_szAdminCommand);
    m_szWhisperName = command.whisperName;
    Carry(command);
}

void KZPCtrlPopupChatting::Carry(const sChatCommand& command) {
    // A case that returns keeps the typed text in the input; one that breaks reaches AfterSend,
    // which clears it. So a line that lacks its double blank can be corrected, while a sent line
    // or a block command is gone from the input.
    switch (command.kind) {
    case Kind::KeepInput: return;
    case Kind::NeedsDoubleBlank:
        return KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage(73));
    case Kind::ToggleBlock: KZPDataManager::inst().SetCutout(command.receiver); break;
    case Kind::ToggleAdmin:
        KZPCtrlManager::inst().ActiveMessage("Administrator Mode!");
        m_bAdmin = !m_bAdmin;
        m_objAdmin->Show(m_bAdmin);
        break;
    case Kind::Send:
        // Text is kept in logical order throughout, so right-to-left lines need no reshaping before sending.
        KZPWebServer::inst().RequestSendChat(KZPClubManager::inst().GetChannelID(), command.type,
                                             MyClub().Text(Club::Name), MyClub().Text(Club::Nation), 0,
                                             command.receiver, command.message);
        break;
    case Kind::ClearInput: break;
    }
    AfterSend();
}

// The input keeps the focus after a send, so the next line can follow at once, to the same whisper target.
void KZPCtrlPopupChatting::AfterSend() {
    // Clearing comes first, since OnSelected writes nothing when there is no whisper name and
    // would leave the sent line standing.
    OnDeselected();
    if (m_inpChat->HasFocus())
        OnSelected();
}

void KZPCtrlPopupChatting::OnSelected() {
    if (!m_szWhisperName.empty())
        m_inpChat->SetValue(Format("/w {0}  ", m_szWhisperName));
}

void KZPCtrlPopupChatting::OnDeselected() {
    m_inpChat->SetValue("");
    m_ctrlChatColorTable->GetObject().Hide();
    m_ctrlChatEmoticon->GetObject().Hide();
}

void KZPCtrlPopupChatting::SetWhisperName(const std::string& szClubName) {
    m_szWhisperName = szClubName;
    // An input that already has the focus does not gain it again, so the whisper prefix is written
    // directly.
    if (m_inpChat->HasFocus())
        OnSelected();
    else
        m_inpChat->Focus();
}

void KZPCtrlPopupChatting::SendWhisper(const std::string& name, const std::string& msg) {
    // Going through the input gives the whisper the same point and text checks as a typed line,
    // and replaces whatever was typed there.
    m_inpChat->SetValue(Format("/w {0}  {1}", name, msg));
    OnClickChatSend();
}

// The focus comes first, since gaining it may fill in a whisper.
void KZPCtrlPopupChatting::OnClickNotice(int) {
    m_inpChat->Focus();
    m_inpChat->SetValue("/s ");
}

void KZPCtrlPopupChatting::SetChannel() {
    const int selected = m_ddChannel->Selected();
    const int channel = selected >= 0 ? selected + 1 : 1;
    if (channel == selectedIndex)
        return;
    selectedIndex = channel;
    ChangeChannel(channel);
}

void KZPCtrlPopupChatting::ChangeChannel(int nChannel) {
    KZPClubManager::inst().SetChannelID(nChannel);
    KZPCtrlManager::inst().IncreseChatTimer();
}

// An emoticon that no longer fits the input is left out, rather than cut into a code nobody can read.
void KZPCtrlPopupChatting::EmoticonSend(const std::string& str) {
    m_inpChat->CommitComposition();
    const std::string typed = m_inpChat->Value();
    m_inpChat->SetValue(typed + str);
    // Reading the value back shows whether the input kept the whole string. Either way the typed
    // text goes on to be sent, with or without the emoticon.
    if (m_inpChat->Value() != typed + str)
        m_inpChat->SetValue(typed);
    OnClickChatSend();
}

void KZPCtrlPopupChatting::OnClickEmiticon() {
    m_ctrlChatColorTable->GetObject().Hide();
    m_ctrlChatEmoticon->GetObject().Show(!m_ctrlChatEmoticon->GetObject().IsActive());
}

void KZPCtrlPopupChatting::OnClickColorTable() {
    m_ctrlChatEmoticon->GetObject().Hide();
    m_ctrlChatColorTable->GetObject().Show(!m_ctrlChatColorTable->GetObject().IsActive());
}

void KZPCtrlPopupChatting::ChangeChatColor(int index) {
    m_lblColor->color = m_ctrlChatColorTable->ColorAt(index);
    KZPClubManager::inst().SetChatColorIndex(index);
    KZPDataManager::inst().WriteOptionFile();
}

void KZPCtrlPopupChatting::OnChangeTargetID() {
    m_szTargetID = m_inpTargetID->Value();
    m_szTargetName = m_szTargetID.empty() ? "" : "#" + m_szTargetID;
    m_lblTargetName->SetText(m_szTargetName);
}

void KZPCtrlPopupChatting::OnClickChatBlock(int time) {
    int target = 0;
    const char* end = m_szTargetID.data() + m_szTargetID.size();
    // The whole ID must be a positive number. "12a" stops before the end and is refused; an empty
    // or overflowing ID leaves target at 0, which the second test refuses.
    if (std::from_chars(m_szTargetID.data(), end, target).ptr != end || target <= 0) {
        KZPCtrlManager::inst().ActiveMessage("Target None");
        return;
    }
    KZPWebServer::inst().RequestChatBlock(target, time);
    // The toast is composed now, as the target field may hold another ID by the time the answer
    // comes.
    m_blocksAsked.push_back(Format("{0} - Chat Block {1}H", m_szTargetName, time));
}

void KZPCtrlPopupChatting::OnChatBlockAnswered(bool done) {
    if (m_blocksAsked.empty())
        return;
    if (done)
        KZPCtrlManager::inst().ActiveMessage(m_blocksAsked.front());
    // Answers are matched to requests by order alone, so a refused block is removed too; otherwise
    // the next answer would show the wrong toast.
    m_blocksAsked.pop_front();
}

void KZPCtrlPopupChatting::OnClickOpenCafe() {
    KZPGlobal::GoCummunity();
}

void KZPCtrlPopupChatting::OnClickSetting() {
    m_ctrlChatColorTable->GetObject().Hide();
    m_ctrlChatEmoticon->GetObject().Hide();
    StartRoutine(PopupSetting());
}

Routine KZPCtrlPopupChatting::PopupSetting() {
    m_ctrlSetting->SetPopup();
    // The null test comes first, so the wait also ends when the settings object is gone.
    co_await Until([this] { return !m_ctrlSetting || !m_ctrlSetting->GetObject().IsActive(); });
    // Only tab 0 reads the filters, so only there do the rows need to be shown or hidden afresh.
    if (m_nTab == 0)
        OnClickTab(0);
}

ENGINE_COMPONENT(KZPCtrlPopupChatting, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlSetting, m_inpChat, m_ctrlView, m_ctrlItemPrefab, m_ctrlChatColorTable,
                  m_ctrlChatEmoticon, m_objAdmin, m_lblColor, m_lblTargetName, m_inpTargetID,
                  m_lblMannerPoint, m_lblMannerCool, m_ddChannel, m_szAdminCommand);
    ENGINE_HANDLERS(OnClickTab, OnClickChatSend, OnSelected, OnDeselected, OnClickNotice, OnClickChatType,
                    SetChannel, OnClickEmiticon, OnClickColorTable, OnChangeTargetID, OnClickChatBlock,
                    OnClickOpenCafe, OnClickSetting, OnLanguageChanged);
}

} // namespace prxm2
