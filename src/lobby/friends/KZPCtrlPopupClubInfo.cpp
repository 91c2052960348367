/*
 * Fills and shows the card of one club, then acts on that club through its buttons. The opener
 * leaves its kind in the static m_iType before the reply arrives; SetClubInfo passes it to
 * SetType, which picks the buttons to show, and afterwards disables five of them on the user's own
 * card. The handlers work from the name and ID stored by the last SetClubInfo. Badges come
 * separately through SetBadgeInfo, and their list is put together when the badge is clicked.
 */
#include "lobby/friends/KZPCtrlPopupClubInfo.h"

#include <charconv>

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/chat/KZPCtrlPopupChatting.h"
#include "lobby/friends/KZPPanelFriend.h"
#include "lobby/mail/KZPCtrlPopupEMail.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGShortClubInfo;

/// A badge line of the last season: the rank field, the best rank that earns it, and its label.
struct sBadge {
    eKZPMSGLastSeasonRankInfo field;
    // The largest rank number that still earns the badge: with 5, rank 5 counts and rank 6 does
    // not.
    int lowest;
    const char* label;
};
constexpr sBadge kBadges[] = {
    {eKZPMSGLastSeasonRankInfo::Tournament512Rank, 2, "badge1"},
    {eKZPMSGLastSeasonRankInfo::Tournament1024Rank, 2, "badge2"},
    {eKZPMSGLastSeasonRankInfo::LeagueRank, 5, "badge3"},
    {eKZPMSGLastSeasonRankInfo::NBLeagueRank, 5, "badge4"},
    {eKZPMSGLastSeasonRankInfo::InfinityTotalRank, 5, "badge5"},
    {eKZPMSGLastSeasonRankInfo::ATeamRank, 3, "badge6"},
};

std::string Rank(int rank) {
    return Format(KZPDataManager::GetString("friend", "rank"), rank);
}

} // namespace

void KZPCtrlPopupClubInfo::SetClubInfo(const CShortClubInfo& record) {
    OpenPopup(eBackground::Dismissable);
    m_szTargetName = record.Text(Field::Name);
    // The own card is recognised by its name here, whereas OnClickInvite compares IDs.
    m_isMine = m_szTargetName == KZPClubManager::inst().GetClubSTR(eKZPMSGClubInfo::Name);
    m_szTargetID = record.Text(Field::ID);
    SetType(m_iType);
    m_lblName->SetText(m_szTargetName);
    // The badge of a club shown earlier must not remain, so SetBadgeInfo has to run after this for
    // a badge to be seen.
    m_objBadge->Hide();
    m_objBadgeInfo->Hide();
    m_ctrlEmblem->SetEmblem(record, static_cast<int>(Field::Emblem));

    const int league = record.Int(Field::NimbraLeagueLeagueID);
    const int group = record.Int(Field::NimbraLeagueGroupID);
    const std::string leagueName = KZPDataManager::GetString("leaguename", league);
    // League 3 with group 2 gives the league name, the group in brackets below it, and the rank.
    // League 3 with group 0 gives the name alone, and league 0 gives a dash.
    if (league > 0 && group > 0) {
        m_lblLeague[0]->SetText(
            Format("{0}\n({1})", leagueName, Format(KZPDataManager::GetString("nbleague", "group"), group)));
        m_lblLeague[1]->SetText(Rank(record.Int(Field::NimbraLeagueRank)));
    } else {
        m_lblLeague[0]->SetText(league > 0 ? leagueName : "-");
        m_lblLeague[1]->SetText("");
    }
    m_lblWorldRanking->SetText(
        Format("{0}({1}P)", Rank(record.Int(Field::WorldRankingRank)), record.Int(Field::WorldRankingPoint)));
    m_lblNation->SetText(KZPGlobal::ParseClubNation(record.Text(Field::Nation)));
    m_lblTimesWon->SetText(
        Format(KZPDataManager::GetString("label", "timesWon"), record.Int(Field::TournamentWinCount)));

    // Every opening sets them anew, so that the user's own card leaves no button disabled behind it.
    for (const Ref<Button>& button : {m_btnInvite, m_btnCutout, m_btnWhisper, m_btnFriendDel, m_btnSendMail})
        button->SetEnabled(!m_isMine);
}

void KZPCtrlPopupClubInfo::SetType(int type) {
    // Hidden for each type, and no case below shows it again.
    m_btnViewSquad->GetObject().Hide();
    switch (type) {
    case kFromChat:
        m_btnInvite->GetObject().Show();
        m_btnCutout->GetObject().Show();
        m_btnWhisper->GetObject().Show();
        m_btnFriendDel->GetObject().Hide();
        break;
    case kFromFriends:
        m_btnInvite->GetObject().Hide();
        m_btnCutout->GetObject().Hide();
        m_btnWhisper->GetObject().Show();
        // The friends screen sets m_isFriend only for a row whose state is Complete, so a mere
        // request or recommendation offers nothing to delete.
        m_btnFriendDel->GetObject().Show(m_isFriend);
        break;
    case kFromAssociation:
        m_btnInvite->GetObject().Show();
        m_btnCutout->GetObject().Hide();
        m_btnWhisper->GetObject().Show();
        m_btnFriendDel->GetObject().Hide();
        break;
    // An unknown type leaves the other buttons as the previous opening had them.
    default: break;
    }
}

void KZPCtrlPopupClubInfo::OnClickExit() {
    ClosePopup();
}

// from_chars leaves the 0 untouched when the text is empty, does not start with a number or does
// not fit an int, so 0 means there is no usable ID.
int KZPCtrlPopupClubInfo::TargetID() const {
    int id = 0;
    std::from_chars(m_szTargetID.data(), m_szTargetID.data() + m_szTargetID.size(), id);
    return id;
}

void KZPCtrlPopupClubInfo::OnClickInvite() {
    const int id = TargetID();
    // Neither a missing ID nor the user's own club is sent to the server. The card stays open
    // after the request.
    if (id > 0 && id != KZPClubManager::inst().GetClubID())
        KZPWebServer::inst().RequestFriendAdd(id);
}

void KZPCtrlPopupClubInfo::OnClickWhisper() {
    // If there is no chat window, the click only closes the card.
    if (auto* window = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupChatting>(eCtrl::PopupChatting)) {
        if (!window->IsShown())
            window->Show();
        window->SetWhisperName(m_szTargetName);
    }
    OnClickExit();
}

void KZPCtrlPopupClubInfo::OnClickCutout() {
    KZPDataManager::inst().SetCutout(m_szTargetName);
    OnClickExit();
}

void KZPCtrlPopupClubInfo::OnClickSendMail() {
    if (auto* compose = KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupEMail>(eCtrl::PopupMemoSend))
        compose->SetPopup(TargetID(), m_szTargetName);
}

void KZPCtrlPopupClubInfo::OnClickFriendDel() {
    // The friends screen asks for confirmation and works on the row it last recorded as pressed,
    // not on this card's ID. If it is not the enabled panel, the card just closes.
    if (auto* friends = KZPPanelManager::inst().GetEnablePanel<KZPPanelFriend>(eKZPPanel::Friend))
        friends->OnClickFriendDel();
    OnClickExit();
}

void KZPCtrlPopupClubInfo::SetBadgeInfo(const CLastSeasonRankInfo& record) {
    // Kept even when no badge was earned, because OnClickBadgeInfo goes through the ranks again
    // from this copy.
    badgeInfoSave = record;
    const int badges = KZPClubManager::IsValidBadge(&badgeInfoSave);
    if (badges <= 0)
        return;
    // The number returned also names the sprite: 2 gives Icon_Badge2.
    m_sprBadge->SetSprite(Format("Icon_Badge{0}", badges));
    m_objBadge->Show();
}

void KZPCtrlPopupClubInfo::OnClickBadgeInfo() {
    std::string lines;
    for (const sBadge& badge : kBadges) {
        const int rank = badgeInfoSave.Int(badge.field);
        // A rank below 1 earns nothing, so an empty field adds no line although 0 lies under the
        // limit.
        if (rank >= 1 && rank <= badge.lowest)
            lines += Format("{0}\n", KZPDataManager::GetString("label", badge.label));
    }
    m_lblBadgeInfo->SetText(lines);
    m_objBadgeInfo->Show();
}

ENGINE_COMPONENT(KZPCtrlPopupClubInfo, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlEmblem, m_lblName, m_lblNation, m_lblLeague, m_lblWorldRanking, m_lblTimesWon,
                  m_objBadge, m_sprBadge, m_objBadgeInfo, m_lblBadgeInfo, m_btnInvite, m_btnCutout,
                  m_btnWhisper, m_btnFriendDel, m_btnSendMail, m_btnViewSquad);
    ENGINE_HANDLERS(OnClickExit, OnClickInvite, OnClickWhisper, OnClickFriendWhisper, OnClickCutout,
                    OnClickSendMail, OnClickFriendDel, OnClickClubInfo, OnClickViewSquad,
                    OnClickAssosiationInvitate, OnClickAssosiationJoin, OnClickBadgeInfo);
}

} // namespace prxm2
