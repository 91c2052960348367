#include "club/squad/SquadSaving.h"

#include <utility>

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

void SquadSaving::Send(const Squad& squad, int preset, std::string savedToast) {
    m_bInFlight = true;
    m_preset = preset;
    m_toast = std::move(savedToast);
    m_listAtAnswer = nullptr;
    KZPWebServer::inst().RequestSaveSquad(squad.ids, squad.slots, squad.attack, squad.defense, squad.roles);
}

bool SquadSaving::IsBusy() const {
    return m_bInFlight || (m_listAtAnswer && m_listAtAnswer == KZPClubManager::inst().m_cMyPlayerList.get());
}

void SquadSaving::OnAccepted() {
    // A save that did not come from here names no preset.
    if (std::exchange(m_bInFlight, false)) {
        m_listAtAnswer = KZPClubManager::inst().m_cMyPlayerList.get();
        KZPSquadPresets::inst().OnSquadSaved(m_preset);
        Toasts::Post(m_toast.empty() ? KZPDataManager::GetClientMessage("save") : m_toast);
    }
    KZPWebServer::inst().RequestMyClubData();
}

void SquadSaving::OnRefused(const Reply& reply) {
    // Most refusals have no text of their own, and the user has to learn that the squad was not kept.
    const std::int64_t code = std::int64_t{static_cast<int>(reply.Message())} + reply.ResultNumber();
    const std::string reason = std::in_range<int>(code) ? KZPDataManager::GetServerErrorMessage(code) : "";
    Toasts::Post(reason.empty() ? KZPDataManager::GetString("squad", "notSaved") : reason);
    // The board still shows the edits, and the next exit offers them again.
    if (std::exchange(m_bInFlight, false))
        KZPCardManager::inst().m_bChangedLineup = true;
}

void AddSquadReplies(ReplyTable& replies) {
    replies.Add(
        eKZPMessage::SaveSquad, [](const Reply&) { SquadSaving::inst().OnAccepted(); },
        [](const Reply& reply) { SquadSaving::inst().OnRefused(reply); });
}

} // namespace prxm2
