#include "lobby/chat/ChatReplies.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "lobby/chat/ChatLines.h"
#include "lobby/chat/KZPCtrlChat.h"
#include "lobby/chat/KZPCtrlPopupChatting.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

/// Param 1 or 2 carries only where the channel stands; Param 0 the lines after the one asked from.
void OnChatList(const Reply& reply) {
    // First, so that a line that cannot be read still leaves the poll going.
    KZPCtrlManager::inst().ResetChatTimer();
    if (CChatInfo(reply).Flag(eKZPMSGChatInfo::UpdateManner))
        KZPWebServer::inst().RequestUpdateMannerPoint();
    const int param = reply.Param();
    if (param == 1 || param == 2) {
        const CChatList list(reply);
        if (list.rows.empty())
            return;
        KZPClubManager& club = KZPClubManager::inst();
        if (club.GetLastChatID() == 0)
            KZPGlobal::EnterChannel(KZPDataManager::GetString("channel", club.GetChannelID()));
        if (const std::optional<int> newest = TryParseInt(list.rows.back()->Text(eKZPMSGChat::ChatID)))
            club.SetLastChatID(*newest);
    } else if (param == 0) {
        KZPGlobal::AddChat(CChatList(reply));
    }
}

/// A refused block says why; the window toasts only one that was carried out.
ReplyTable::Handler OnChatBlock(bool done) {
    return [done](const Reply& reply) {
        if (auto* window = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupChatting>(eCtrl::PopupChatting))
            window->OnChatBlockAnswered(done);
        if (!done)
            ToastRefusal(reply);
    };
}

} // namespace

void AddChatReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::ChatList, OnChatList);
    replies.Add(eKZPMessage::ChatBlock, OnChatBlock(true), OnChatBlock(false));
}

} // namespace prxm2
