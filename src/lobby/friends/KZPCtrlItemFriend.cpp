/*
 * Turns one friend record into a row of the friends screen. SetData writes the labels, puts the
 * club's ID into the buttons' messages, and lets the record's state choose which buttons show.
 * CanSendPresent later reads its answer back from the present button itself, so the row keeps no
 * separate flag for it.
 */
#include "lobby/friends/KZPCtrlItemFriend.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {
namespace {

using enum eKZPMSGFriend;
using Shown = std::initializer_list<KZPCtrlItemFriend::eButton>;

// Drops both kinds of line break, so that a club name sent as "A\nB" becomes "AB" and stays on one
// line.
std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

} // namespace

// The rule gives a state number and a value: a state of 2 picks the text "state2", into which the
// value is then formatted.
std::string KZPCtrlItemFriend::LastConnection(int seconds) {
    const auto [state, value] = AssociationRules::LastConnection(seconds);
    return Format(KZPDataManager::GetString("friend", Format("state{0}", state)), value);
}

void KZPCtrlItemFriend::SetData(const CFriend& record) {
    m_ctrlEmblem->SetEmblem(record, static_cast<int>(ClubEmblem));
    m_szItemName = WithoutLineBreaks(record.Text(ClubName));
    m_lblName->SetText(m_szItemName);
    m_lblNation->SetText(KZPGlobal::ParseClubNation(record.Text(ClubNation)));
    const int clubId = record.Int(ClubID);
    m_iClubID = clubId;
    for (const Ref<Button>& button : m_btn) {
        if (auto* message = button->GetObject().Get<KZPButtonMessage>())
            message->parameter = clubId;
    }
    m_lblConnect->SetText(LastConnection(record.Int(ConnectTime)));

    // Walks all the buttons and not just the listed ones, so that a row filled a second time loses
    // the buttons of its former state.
    const auto show = [this](Shown shown) {
        for (int button = 0; button < ButtonNum; ++button)
            m_btn[button]->GetObject().Show(std::ranges::count(shown, button) > 0);
    };
    const int state = record.Int(State);
    switch (static_cast<eKZPFriendState>(state)) {
    case eKZPFriendState::None:
        m_lblState->SetText("");
        show({Add, Details});
        break;
    case eKZPFriendState::Complete:
        m_lblState->SetText(Format(KZPDataManager::GetString("league", "result"), record.Int(Win),
                                   record.Int(Draw), record.Int(Lose)));
        show({Details, Present, Match});
        // The field is qualified because the plain name means the row's own button here. A value
        // other than 1 leaves the button visible but disabled, which is what CanSendPresent looks
        // at.
        m_btn[Present]->SetEnabled(record.Int(eKZPMSGFriend::Present) == 1);
        m_btn[Match]->SetEnabled(record.Int(eKZPMSGFriend::Match) == 1);
        if (m_lblMatchState)
            m_lblMatchState->Hide();
        break;
    case eKZPFriendState::Request:
        m_lblState->SetText(Format("[ee1c3a]{0}[-]", KZPDataManager::GetString("friend", "request")));
        show({Details, Cancel});
        break;
    case eKZPFriendState::Receive:
        m_lblState->SetText(record.Text(RequestTime));
        show({Details, Accept, Reject});
        break;
    default: return; // the buttons stay as they were
    }
    // Reached only for a known state; an unknown one returns above and keeps the former value.
    m_state = static_cast<eKZPFriendState>(state);
}

// Both are checked because a button hidden by a change of state may still be enabled from before.
bool KZPCtrlItemFriend::CanSendPresent() const {
    const Button& present = *m_btn[Present];
    return present.GetObject().IsActive() && present.IsEnabled();
}

ENGINE_COMPONENT(KZPCtrlItemFriend, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlEmblem, m_lblName, m_lblNation, m_lblConnect, m_lblState, m_btn, m_lblMatchState);
}

} // namespace prxm2
