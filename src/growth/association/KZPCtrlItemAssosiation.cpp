/*
 * Fills one search result row from an association record and gives it what a click needs: the
 * leader's club ID on the contact button and the leader's name as the item name.
 */
#include "growth/association/KZPCtrlItemAssosiation.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {

void KZPCtrlItemAssosiation::SetData(const CAssociationInfo& info) {
    using enum eKZPMSGAssociationInfo;
    const std::string& picture = info.Text(Emblem);
    // The record's emblem carries no scheme, and an empty one passes an empty address instead of
    // the bare scheme.
    m_sprPicture->SetTexture(picture.empty() ? std::string() : Format("http://{0}", picture));
    m_lblName->SetText(info.Text(Name));
    m_lblLevel->SetText(Format("[030303]Lv.[-]{0}", info.Text(Level)));
    m_lblIntroduce->SetText(info.Text(Introduce));
    m_lblLeaderName->SetText(info.Text(LeaderClubName));
    m_lblFoundDate->SetText(info.Text(CreateTime));
    // A level below 1 gives the default limit, so 3 members read "3/10".
    m_lblCount->SetText(
        Format("{0}/{1}", info.Int(MemberCount), AssociationRules::MemberLimit(info.Int(Level))));
    if (auto* message = m_btnContact->GetObject().Get<KZPButtonMessage>())
        message->parameter = info.Int(LeaderClubID);
    m_szItemName = info.Text(LeaderClubName);
}

ENGINE_COMPONENT(KZPCtrlItemAssosiation, KZPCtrl) {
    ENGINE_FIELDS(m_sprPicture, m_lblName, m_lblLevel, m_lblIntroduce, m_lblLeaderName, m_lblFoundDate,
                  m_lblCount, m_btnContact);
}

} // namespace prxm2
