#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "net/records/SocialRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// What another club is to the user, as field 9 of a friend record says.
enum class eKZPFriendState { None = 0, Complete = 10, Request = 20, Receive = 30 };

/// One club of the friends screen: emblem, name, nation, when it was last connected, and the buttons that
/// its state allows. Each button sends the screen its handler's message with the club's ID.
class KZPCtrlItemFriend : public KZPCtrl {
public:
    enum eButton { Add, Details, Cancel, Accept, Reject, Present, Match, ButtonNum };

    Ref<KZPCtrlEmblem> m_ctrlEmblem;
    Ref<Label> m_lblName;
    Ref<Label> m_lblNation;
    Ref<Label> m_lblConnect;
    Ref<Label> m_lblState;
    std::array<Ref<Button>, ButtonNum> m_btn; ///< by eButton
    Ref<Object> m_lblMatchState;              ///< the match button's child "lblState"

    eKZPFriendState m_state = eKZPFriendState::None;
    int m_iClubID = 0;

    void SetData(const CFriend& record);

    /// Whether the present button is shown and enabled, so that a present may be sent now.
    bool CanSendPresent() const;

    /// The text of a last connection that many seconds ago.
    static std::string LastConnection(int seconds);
};

} // namespace prxm2
