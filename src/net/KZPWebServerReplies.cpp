// How a reply's envelope is checked before its row of the reply table runs.

#include <fmt/chrono.h>

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/Engine.h"
#include "net/KZPCtrlLoading.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using enum eKZPMessage;

constexpr eKZPMessage kNeverTraced[] = {MyClubState, MyClubAlarm, ChatList, SendChat, UpdateMannerPoint};

bool CarriesCredentials(eKZPMessage message) {
    return (message >= NewAccount && message <= GuestChangeFacebookLogin) || message == CreateClub ||
           message == MyClubTotalData;
}

/// `asked` is the call that the reply answers, whose records may come with a status too.
void Trace(eKZPMessage asked, const Reply& reply, std::string_view text) {
    if (std::ranges::count(kNeverTraced, reply.Message()) > 0)
        return;
    const std::string_view json = CarriesCredentials(asked) ? "" : text.substr(text.find('{'));
    Utils::Log(
        fmt::format("{:%H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(Engine::Date()))),
        Format("{0}\n{1}", MessageName(reply.Message()), json));
}

std::string DescribeFault(const Reply& reply) {
    if (reply.ResultNumber() == KZPGlobal::iDBErrorMessage)
        return "Server DB Error.";
    return Format("Error -> Message:{0} Result:{1}", MessageName(reply.Message()), reply.ResultNumber());
}

/// The box has the status as its handle and no receiver, so its OK goes to the control manager, which quits.
void ShowStatus(eKZPMessage status) {
    const auto show = [&](ePopupType type, const std::string& text) {
        KZPCtrlManager::inst().ActivePopup(static_cast<int>(status), nullptr, type, text);
    };
    using Data = KZPDataManager;
    switch (status) {
    case ServerCheck: return show(ePopupType::Confirm, Data::GetPopupMessage("maintenance"));
    case VersionUpdate: return show(ePopupType::UpdateForce, Data::GetPopupMessage("updateForce"));
    case AccountBlock:
        return show(ePopupType::Warning, Format(Data::GetPopupMessage("block"), KZPGlobal::GetMailAddress()));
    case AbnormalConnect: return show(ePopupType::Warning, Data::GetPopupMessage("abnormal"));
    case DuplicateLogin: return show(ePopupType::Warning, Data::GetPopupMessage("duplicate"));
    default: return show(ePopupType::Warning, Data::GetPopupMessage("abnormalMsg"));
    }
}

} // namespace

void KZPWebServer::HandleReply(std::string_view text) {
    const auto reply = Reply::Parse(text);
    const bool isStatus = reply && IsStatus(reply->Message());
    if (!reply || !(isStatus || IsExistSameMessage(reply->Message())))
        return DropMalformedReply();

    if (LogReceiveMessage)
        Trace(m_inFlight->request->iMessage, *reply, text);
    if (!isStatus)
        RemoveRequest(m_inFlight->request);

    if (!reply->IsComplete())
        Utils::LogError(Name(), "The reply to " + MessageName(reply->Message()) + " had no result");
    else if (reply->ResultNumber() < 0)
        Utils::Log(Name(), DescribeFault(*reply));
    else if (isStatus)
        ShowStatus(reply->Message());
    else
        Dispatch(*reply);
}

// Bad data ends the reply's row, and the log says whose reply it was.
void KZPWebServer::Dispatch(const Reply& reply) {
    try {
        m_replies.Dispatch(reply);
    } catch (const DataError& error) {
        Utils::LogError(Name(),
                        "The reply to " + MessageName(reply.Message()) + " is unfit: " + error.what());
    }
}

// A counted request keeps the slot until it is overdue, so that a broken server is not asked every frame.
void KZPWebServer::DropMalformedReply() {
    Utils::LogError(Name(), "The stored reply had no message id");
    const ServerRequest request = m_inFlight->request;
    if (!KZPCtrlLoading::CheckMessage(request->iMessage))
        GiveUp(request);
    KZPCtrlManager::inst().ResetChatTimer();
}

} // namespace prxm2
