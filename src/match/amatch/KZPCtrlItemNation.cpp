#include "match/amatch/KZPCtrlItemNation.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr int kTopLevel = 100;

} // namespace

void KZPCtrlItemNation::SetNationData(int index, const CATeamInfo& cATeamInfo, bool bInit) {
    using enum eKZPMSGATeamInfo;
    const int nation = cATeamInfo.Int(ATeamID);
    const int tickets = cATeamInfo.Int(ATeamTicket);
    const int cleared = cATeamInfo.Int(ATeamLevel);
    if (!bInit && prevTicket < tickets) {
        KZPCtrlManager::inst().ActiveMessage(Format(KZPDataManager::GetClientMessage("obtainTicket"),
                                                    KZPDataManager::GetString("nation", nation),
                                                    tickets - prevTicket));
    }
    prevTicket = tickets;
    if (auto* message = GetObject().Get<KZPButtonMessage>())
        message->parameter = index;
    if (auto* option = GetObject().Get<KZPCheckboxOption>())
        option->m_iID = index;
    m_sprFlag->SetSprite(Format("flag_{0}", nation));
    m_lbLevel->SetText(Format("Lv.{0}", cleared == kTopLevel ? kTopLevel : cleared + 1));
    m_lbTicket->SetText(std::to_string(tickets));
    m_trmClose->Show(tickets == 0);
    GetObject().Show(nation != kEventNation);
}

ENGINE_COMPONENT(KZPCtrlItemNation, KZPCtrl) {
    ENGINE_FIELDS(m_sprFlag, m_lbLevel, m_lbTicket, m_trmClose);
}

} // namespace prxm2
