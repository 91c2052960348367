#pragma once

#include <array>
#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "net/records/ClubRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Another club's card: its short record, and a friend request, a whisper, a block and a memo. Whoever asks
/// for the record sets `m_iType` (and the friends screen `m_isFriend`) first; the reply fills and shows it.
class KZPCtrlPopupClubInfo : public KZPCtrl {
public:
    static constexpr int kFromChat = 0;
    static constexpr int kFromFriends = 1;
    static constexpr int kFromAssociation = 2;

    inline static int m_iType = kFromChat;
    inline static bool m_isFriend = false;

    Ref<KZPCtrlEmblem> m_ctrlEmblem;
    Ref<Label> m_lblName;
    Ref<Label> m_lblNation;
    std::array<Ref<Label>, 2> m_lblLeague;
    Ref<Label> m_lblWorldRanking;
    Ref<Label> m_lblTimesWon;
    Ref<Object> m_objBadge;
    Ref<Sprite> m_sprBadge;
    Ref<Object> m_objBadgeInfo;
    Ref<Label> m_lblBadgeInfo;

    Ref<Button> m_btnInvite;
    Ref<Button> m_btnCutout;
    Ref<Button> m_btnWhisper;
    Ref<Button> m_btnFriendDel;
    Ref<Button> m_btnSendMail;
    Ref<Button> m_btnViewSquad;

    std::string m_szTargetID;
    std::string m_szTargetName;
    bool m_isMine = false;
    CLastSeasonRankInfo badgeInfoSave;

    /// Fills the card from the server's short record and shows it.
    void SetClubInfo(const CShortClubInfo& record);
    /// The buttons of an opener: 0 a chat line, 1 the friends screen, 2 the association screens.
    void SetType(int type);

    void OnClickExit() override;
    void OnClickInvite();
    void OnClickWhisper();
    void OnClickFriendWhisper() { OnClickWhisper(); }
    void OnClickCutout();
    void OnClickSendMail();
    void OnClickFriendDel();
    void OnClickClubInfo() { OnClickExit(); }
    void OnClickViewSquad() {}
    void OnClickAssosiationInvitate() {}
    void OnClickAssosiationJoin() {}

    /// Last season's badges. No reply carries them yet.
    void SetBadgeInfo(const CLastSeasonRankInfo& record);
    void OnClickBadgeInfo();

private:
    int TargetID() const;
};

} // namespace prxm2
