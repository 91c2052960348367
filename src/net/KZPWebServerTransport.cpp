// How a request waits its turn, is posted, and is repeated or given up.

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "net/KZPCtrlLoading.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr float kRetryDelay = 3;

KZPCtrlLoading& Indicator() {
    return KZPCtrlManager::inst().GetCtrl<KZPCtrlLoading>(eCtrl::Loading);
}

bool MayRunTwice(const ServerRequest& request) {
    return KZPCtrlLoading::CheckRequestMessage(request->iMessage);
}

void ToastNetworkError() {
    Toasts::Post(KZPDataManager::GetClientMessage(0));
}

} // namespace

bool KZPWebServer::IsExistSameMessage(eKZPMessage message) const {
    return m_inFlight && m_inFlight->request->iMessage == message;
}

bool KZPWebServer::IsPending(eKZPMessage message) const {
    return IsExistSameMessage(message) || std::ranges::any_of(m_listRequest, [&](const auto& entry) {
               return entry.first->iMessage == message;
           });
}

bool KZPWebServer::IsDuplicate(const tWebServerMessage& request) const {
    if (!IsExistSameMessage(request.iMessage) || request.iMessage == eKZPMessage::SendChat)
        return false;
    // These two report events, and another argument is another event.
    const bool isReport = request.iMessage == eKZPMessage::MissionTutorialClear ||
                          request.iMessage == eKZPMessage::UpdateMyClubAlarm;
    return !isReport || request.sendData == m_inFlight->request->sendData;
}

void KZPWebServer::SetWebServerMessage(ServerRequest request) {
    Indicator().LoadingOpen(request);
    const RoutineHandle routine = StartRoutine(GetWebServerReceiveMessage(request));
    if (routine.IsRunning())
        m_listRequest[request] = routine;
}

Routine KZPWebServer::GetWebServerReceiveMessage(ServerRequest request) {
    while (!IsValidRequest()) {
        if (IsDuplicate(*request)) {
            RemoveRequest(request);
            co_return;
        }
        co_await NextFrame();
    }
    AddRequest(request);

    while (true) {
        m_inFlight->postedAt = Now();
        WebServer = Engine::Http().Send({.url = request->url, .form = request->sendData});
        do
            co_await NextFrame();
        while (!WebServer->IsDone());

        const auto post = std::exchange(WebServer, nullptr);
        const bool isDelivered = post->result == HttpResult::Success;
        if (isDelivered && !post->body.empty()) {
            m_szRevMessage = post->body;
            co_return;
        }
        Utils::Log(Name(), isDelivered ? "downloadHandler text is null" : "NetworkError or HttpError");
        if (!MayRunTwice(request) && post->result != HttpResult::NeverConnected) {
            GiveUp(request);
            co_return;
        }
        ToastNetworkError();
        co_await Seconds(kRetryDelay);
    }
}

void KZPWebServer::AddRequest(ServerRequest request) {
    m_inFlight = Flight{.request = std::move(request), .admittedAt = Now()};
}

void KZPWebServer::RemoveRequest(ServerRequest request) {
    if (const auto entry = m_listRequest.extract(request))
        entry.mapped().Stop();
    if (m_inFlight && m_inFlight->request == request) {
        m_inFlight.reset();
        WebServer = nullptr;
    }
    Indicator().LoadingClose(request);
}

void KZPWebServer::RemoveAllRequest() {
    while (!m_listRequest.empty())
        RemoveRequest(m_listRequest.begin()->first);
    Indicator().LoadingCloseAll();
}

void KZPWebServer::OnOverdue(ServerRequest request) {
    // A reply that came in this very frame is handled in the next; posting again would spend twice.
    if (!m_szRevMessage.empty() || (WebServer && WebServer->result == HttpResult::Success))
        return;
    // One that must not run twice has its own 12 s once in flight, however long it waited for its turn.
    if (MayRunTwice(request))
        RequestAgain(request);
    else if (!m_inFlight || m_inFlight->request != request)
        GiveUp(request);
}

void KZPWebServer::RequestAgain(ServerRequest request) {
    if (m_inFlight && !MayRunTwice(m_inFlight->request))
        GiveUp(m_inFlight->request);
    RemoveAllRequest();
    SetWebServerMessage(std::move(request));
}

// The indicator's resend frees the slot of every other call.
void KZPWebServer::GiveUpIfStuck() {
    if (!m_inFlight || (WebServer && WebServer->IsDone()))
        return;
    const auto& [request, admittedAt, postedAt] = *m_inFlight;
    const bool isSilent = !KZPCtrlLoading::CheckMessage(request->iMessage);
    if (MayRunTwice(request) && !isSilent)
        return;
    // A silent call may go on trying for as long as it holds up no other.
    const bool mayKeepTrying = MayRunTwice(request) && m_listRequest.size() == 1;
    if (Now() - (mayKeepTrying ? postedAt : admittedAt) > KZPGlobal::fNetworkWait)
        GiveUp(request);
}

void KZPWebServer::GiveUp(ServerRequest request) {
    Utils::Log(Name(), "Gave up " + MessageName(request->iMessage));
    RemoveRequest(request);
    if (!MayRunTwice(request))
        ToastNetworkError();
}

} // namespace prxm2
