/*
 * Fills one member row from its record, choosing the role label, the last-seen text and whether
 * the detail button shows. The club ID and the name kept here are what the panel's detail and
 * mandate clicks work with.
 */
#include "growth/association/KZPCtrlItemAssosiationMember.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {
namespace {

std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

// 7,200 seconds give state 2 and value 2, so the text comes from "state2" with 2 filled in.
std::string LastSeen(int seconds) {
    const auto [state, value] = AssociationRules::LastConnection(seconds);
    return Format(KZPDataManager::GetString("friend", Format("state{0}", state)), value);
}

} // namespace

void KZPCtrlItemAssosiationMember::SetData(const CAssociationMember& member) {
    using enum eKZPMSGAssociationMember;
    m_iClubID = member.Int(ClubID);
    // The cleaned name serves both the label and the item name, which the mandate popup takes
    // over.
    m_szItemName = WithoutLineBreaks(member.Text(ClubName));
    m_lblName->SetText(m_szItemName);
    m_lblNation->SetText(KZPGlobal::ParseClubNation(member.Text(ClubNation)));
    m_lblLevel->SetText(Format("[030303]Lv.[-]{0}", member.Text(ClubLevel)));
    m_lblIntroduce->SetText(member.Text(ClubIntroduce));
    // The leader test comes first, so a record with both fields set shows as leader.
    if (member.Text(Leader) != "0")
        m_lblState->SetText(KZPDataManager::GetString("label", "leader"));
    else if (member.Text(SubLeader) != "0")
        m_lblState->SetText(KZPDataManager::GetString("label", "subLeader"));
    else
        m_lblState->SetText("");
    m_lblState->GetObject().Show(!m_lblState->Text().empty());
    m_lblContribution->SetText(Format("{0:n0}", member.Int(Contribution)));

    const bool isMine = m_iClubID == KZPClubManager::inst().GetClubID();
    m_btnDetail->GetObject().Show(!isMine);
    // The row and its button both carry the club ID, so that either can report it when clicked.
    for (Object* carrier : {&m_btnDetail->GetObject(), &GetObject()}) {
        if (auto* message = carrier->Get<KZPButtonMessage>())
            message->parameter = m_iClubID;
    }
    if (m_lblConnect)
        m_lblConnect->SetText(LastSeen(member.Int(ConnectTime)));
}

ENGINE_COMPONENT(KZPCtrlItemAssosiationMember, KZPCtrl) {
    ENGINE_FIELDS(m_lblName, m_lblNation, m_lblLevel, m_lblIntroduce, m_lblState, m_lblContribution,
                  m_lblConnect, m_btnDetail);
}

} // namespace prxm2
