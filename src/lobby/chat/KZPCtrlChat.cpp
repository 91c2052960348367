#include "lobby/chat/KZPCtrlChat.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollBar.h"
#include "lobby/chat/ChatLines.h"
#include "lobby/chat/KZPChattingManager.h"
#include "lobby/chat/KZPCtrlItemChat.h"
#include "ui/KZPCtrlBackButton.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using Data = KZPDataManager;

struct sPollTimer {
    float seconds = 5.1f;
};

KZPClubManager& Club() {
    return KZPClubManager::inst();
}

KZPChattingManager& Store() {
    return KZPChattingManager::inst();
}

eKZPPanel CurrentScreen() {
    return KZPPanelManager::inst().GetCurPanel();
}

std::string ChannelName(int channel) {
    return Data::GetString("channel", channel);
}

constexpr float kWidest = 448;
constexpr float kNarrowest = 200;
constexpr float kLiveWidth = 400; ///< at most, between the camera buttons and the quick view
constexpr float kEdge = 24;       ///< from the sides of the screen, as the top bar's own
constexpr float kGap = 16;        ///< from the title and the state bar
constexpr float kTopBarHeight = 64;

/// The room across the top bar that neither the back button, the title nor the state bar takes, in canvas
/// units from the left.
std::pair<float, float> TopBarRoom(const Rect& screen) {
    const KZPCtrlManager& controls = KZPCtrlManager::inst();
    std::vector<const Object*> taken;
    if (const auto* back = controls.FindCtrl<KZPCtrlBackButton>(eCtrl::BackButton))
        taken = {back->m_btnBack.Get(), back->m_rootTitle.Get()};
    if (const auto* state = controls.FindCtrl<KZPCtrl>(eCtrl::StateBar))
        taken.push_back(&state->GetObject());
    float from = screen.min.x + kEdge;
    float to = screen.max.x - kEdge;
    for (const Object* object : taken) {
        if (!object || !object->IsShown())
            continue;
        const Rect rect = CanvasRect(*object);
        if (rect.Center().x < screen.Center().x)
            from = std::max(from, rect.max.x + kGap);
        else
            to = std::min(to, rect.min.x - kGap);
    }
    return {from, to};
}

/// The room that the live screen's bottom bar leaves between its camera buttons and the quick view, whose
/// labels are longer in some languages.
std::optional<Rect> LiveBarRoom() {
    const KZPPanel* live = KZPPanelManager::inst().GetPanel(eKZPPanel::Live);
    const Object* room = live ? live->GetObject().FindDescendant("chatRoom") : nullptr;
    return room ? std::optional(CanvasRect(*room)) : std::nullopt;
}

} // namespace

float& KZPCtrlChat::ChatTime() {
    return RunState<sPollTimer>().seconds;
}

void KZPCtrlChat::OnCreate() {
    for (const Ref<Object>& prefab : m_trmItemPrefab)
        prefab->Hide();
}

void KZPCtrlChat::OnShow() {
    // The whole strip is one button: the view, which makes itself a drag target when it is created, must let
    // a press on the text through to it. It is created before the strip first shows.
    m_scrollView->GetObject().sense.touch = Touch::Ignore;
    m_scrollView->GetObject().sense.drags = DragAxes::None;
    StartRoutine(UpdateChatList(), "UpdateChatList");
    StartRoutine(AddChatList(), "AddChatList");
}

void KZPCtrlChat::AddChatListCtrl(const CChatList& list) {
    Store().InsertChatList(list);
}

void KZPCtrlChat::AddChatListCtrl(const std::string& text, Color color) {
    if (Data::inst().IsCutout(text))
        return;
    InsertText(text, color);
    Store().RemovePopupChatList();
}

Routine KZPCtrlChat::UpdateChatList() {
    if (CurrentScreen() < eKZPPanel::Home)
        co_return;
    ChatTime() = kPollSeconds;
    while (bGetPrevChatList) {
        ChatTime() += Time::Delta();
        if (ChatTime() > kPollSeconds && Store().GetChatList().empty()) {
            // Some history before the newest line, once that is known.
            const int last = Club().GetLastChatID();
            KZPWebServer::inst().RequestChatList(last < 1 ? last : std::max(last - 50, 1), 1);
            ChatTime() = 0;
        }
        co_await NextFrame();
    }
    for (;;) {
        ChatTime() += Time::Delta();
        if (ChatTime() > kPollSeconds && Store().GetChatList().empty() &&
            !KZPCtrlManager::inst().IsActive(eCtrl::Loading)) {
            KZPWebServer::inst().RequestChatList(Club().GetLastChatID(), Club().GetChannelID());
            ChatTime() = 0;
        }
        co_await NextFrame();
    }
}

Routine KZPCtrlChat::AddChatList() {
    if (CurrentScreen() == eKZPPanel::Login || CurrentScreen() == eKZPPanel::CreateClub)
        co_return;
    for (;;) {
        if (bGetPrevChatList)
            TakeHistory();
        else
            TakeOneLine();
        Store().RemovePopupChatList();
        co_await NextFrame();
    }
}

std::optional<std::pair<std::string, Color>> KZPCtrlChat::TakeRecord(bool isLineEnd) {
    const CChat record = Store().GetChatList().front();
    Store().GetChatList().pop_front();
    const std::optional<int> id = TryParseInt(record.Text(eKZPMSGChat::ChatID));
    if (!id || *id == Club().GetLastChatID())
        return std::nullopt;
    Club().SetLastChatID(*id);
    Color color = kWhite;
    std::string line = KZPGlobal::GetChatString(record, color, isLineEnd);
    if (line.empty() || Data::inst().IsCutout(line))
        return std::nullopt;
    return std::pair{std::move(line), color};
}

// Old notices raise no toast.
void KZPCtrlChat::TakeHistory() {
    while (!Store().GetChatList().empty()) {
        if (auto line = TakeRecord(false)) {
            bGetPrevChatList = false;
            InsertText(line->first, line->second);
        }
    }
    if (!bGetPrevChatList)
        KZPGlobal::EnterChannel(ChannelName(1));
}

// One line a frame spreads a burst of lines over frames.
void KZPCtrlChat::TakeOneLine() {
    while (!Store().GetChatList().empty()) {
        if (auto line = TakeRecord(true))
            return InsertText(line->first, line->second);
    }
}

std::vector<Object*> KZPCtrlChat::Rows() const {
    std::vector<Object*> rows;
    for (Object* row : m_grdOutput->GetObject().Children()) {
        if (row->IsActive())
            rows.push_back(row);
    }
    return rows;
}

void KZPCtrlChat::InsertText(const std::string& text, Color color) {
    if (!bGetPrevChatList)
        Store().InsertPopupChatList(text, color);

    // A bar with nothing to scroll stands at the end too: the rows fit, and the next one may not.
    const ScrollBar* bar = m_scrollView->bar.Get();
    bool follow = !bScrollBarBegin && bar && bar->Value() == 0;
    bScrollBarBegin = true;
    if (bar && (bar->Value() > 0.9f || m_scrollView->MaxOffset() == 0))
        follow = true;

    std::vector<Object*> rows = Rows();
    for (size_t index = 0; rows.size() >= 2 && index + 1 < rows.size(); ++index) {
        rows[index]->Hide();
        rows[index]->Destroy();
    }
    m_grdOutput->Reposition();
    Object& row = m_grdOutput->GetObject().AddClone(*m_trmItemPrefab[Data::IsAlignRight() ? 1 : 0]);
    row.Show();
    row.Require<KZPCtrlItemChat>().SetOutput(nLineCount++, text, color, false);
    if (follow)
        m_scrollView->SetPosition(1);
}

void KZPCtrlChat::Place() {
    const Object* parent = GetObject().Parent();
    if (!parent)
        return;
    const Rect screen = CanvasRect(*parent);
    float width = kLiveWidth;
    float left = screen.Center().x - width / 2;
    float top = screen.max.y - 6 - GetObject().GetBox().size[1].value;
    if (const std::optional<Rect> room = LiveBarRoom(); room && CurrentScreen() == eKZPPanel::Live) {
        width = std::clamp(room->Width() - 2 * kGap, kNarrowest, kLiveWidth);
        left = room->Center().x - width / 2;
    } else if (CurrentScreen() != eKZPPanel::Live) {
        const auto [from, to] = TopBarRoom(screen);
        width = std::clamp(to - from, kNarrowest, kWidest);
        left = (from + to - width) / 2;
        top = screen.min.y + (kTopBarHeight - GetObject().GetBox().size[1].value) / 2;
    }
    // The layout mirrors the whole in a right-to-left language, so the place is given from the start.
    const float start =
        GetObject().GetPlacement().rightToLeft ? screen.max.x - left - width : left - screen.min.x;
    const Vec2 offset(start, top - screen.min.y);
    const Box& box = GetObject().GetBox();
    if (box.offset == offset && box.size[0].value == width && box.anchor[0] == Align::Start)
        return;
    // A narrower strip wraps the newest line again, and its end must stay in view.
    const bool atEnd = m_scrollView->MaxOffset() == 0 || m_scrollView->Position() > 0.9f;
    Box& edit = GetObject().EditBox();
    edit.anchor = {Align::Start, Align::Start};
    edit.offset = offset;
    edit.size[0] = width;
    if (atEnd)
        m_scrollView->SetPosition(1);
}

void KZPCtrlChat::OnClickChat() {
    Store().OnClickChat();
}

void KZPGlobal::AddChat(const CChatList& list) {
    if (auto* chat = KZPCtrlManager::inst().FindCtrl<KZPCtrlChat>(eCtrl::Chat))
        chat->AddChatListCtrl(list);
}

ENGINE_COMPONENT(KZPCtrlChat, KZPCtrl) {
    ENGINE_FIELDS(m_grdOutput, m_scrollView, m_trmItemPrefab);
    ENGINE_HANDLERS(OnClickChat);
}

} // namespace prxm2
