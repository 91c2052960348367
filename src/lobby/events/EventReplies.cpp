/*
 * Connects the event replies to the event window. Each handler reads its records from the reply,
 * then looks up the window and hands them on; without a window the data is dropped.
 */
#include "lobby/events/EventReplies.h"

#include "lobby/events/KZPCtrlEventCollect.h"
#include "lobby/events/KZPCtrlPopupEvent.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

// Looked up anew for each reply, because the window can open or close between request and answer;
// null means that there is none.
KZPCtrlPopupEvent* EventWindow() {
    return KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupEvent>(eCtrl::PopupEvent);
}

} // namespace

void AddEventReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(AttendanceList, [](const Reply& reply) {
        const auto list = reply.Read<CAttendanceList>();
        if (KZPCtrlPopupEvent* window = EventWindow())
            window->OnReceiveDaily(list);
    });
    replies.Add(BingoInfo, [](const Reply& reply) {
        const auto info = reply.Read<CBingoInfo>();
        const auto players = reply.Read<CBingoPlayerList>();
        const auto lines = reply.Read<CBingoLineList>();
        if (KZPCtrlPopupEvent* window = EventWindow())
            window->OnReceiveBingo(info, players, lines);
    });
    replies.Add(EventInfo, [](const Reply& reply) {
        const auto event = reply.Read<CEvent>();
        if (KZPCtrlPopupEvent* window = EventWindow())
            window->OnReceiveCollect(event);
    });
    replies.Add(EventExchange, [](const Reply& reply) {
        const auto event = reply.Read<CEvent>();
        const auto items = reply.Read<CReceiveItemList>();
        // The new event state goes to the window first and the received items to its collect pane
        // second, so the pane handles the exchange after the state is up to date.
        if (KZPCtrlPopupEvent* window = EventWindow()) {
            window->OnReceiveCollect(event);
            window->m_ctrlCollect->OnSuccessEventItemExchange(*items);
        }
    });
    replies.Add(EventRankList, [](const Reply& reply) {
        const auto rankers = reply.Read<CEventRankerList>();
        if (KZPCtrlPopupEvent* window = EventWindow())
            window->m_ctrlCollect->OnReciveRank(*rankers);
    });
    replies.Add(ChargeInfo, [](const Reply& reply) {
        const auto info = reply.Read<CChargeInfo>();
        const auto list = reply.Read<CChargeList>();
        if (KZPCtrlPopupEvent* window = EventWindow())
            window->OnReceiveCharge(info, list);
    });
}

} // namespace prxm2
