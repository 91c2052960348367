#include "match/amatch/KZPPanelMatchAMatch.h"

#include <algorithm>

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "core/tables/GlobalConstants.h"
#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "live/KZPLiveManager.h"
#include "live/teams/TableTeams.h"
#include "match/modes/ModeMatch.h"
#include "match/modes/RewardPreview.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

using enum eKZPMSGATeamInfo;

constexpr int kModeConfirm = 0;
constexpr int kPlayAnyway = 3;
constexpr int kPiecesATicket = 3;
constexpr int kBonusExp = 100;
constexpr int kLevelsABonus = 30;
constexpr int kLevelUpItem = 1;
constexpr int kEmblemColours = 5;
constexpr int kLevelUpMission = 100008;

enum class eDistribution { All, One, Chosen };

int Count(int item) {
    return KZPClubManager::inst().GetInvenCount(item);
}

KZPPanelMatchAMatch* Registered() {
    return KZPPanelManager::inst().GetPanel<KZPPanelMatchAMatch>(eKZPPanel::MatchAMatch);
}

} // namespace

void KZPPanelMatchAMatch::OnShow() {
    KZPPanel::OnShow();
    // Nothing can be played or handed out before the server has named the nations.
    if (!HasSelection()) {
        m_btnStart->SetEnabled(false);
        for (const Ref<Button>& button : m_btnDistribute)
            button->SetEnabled(false);
    }
    KZPWebServer::inst().RequestATeamInfo();
}

void KZPPanelMatchAMatch::OnReceiveATeamInfo(const CATeamInfoList& cATeamInfoList,
                                             const CATeamRankerList& cATeamRankerList, int iBounsExp,
                                             int iEventTimer) {
    m_cATeamInfoList = std::make_shared<CATeamInfoList>(cATeamInfoList);
    if (m_listNation->GetListItem(KZPCtrlItemNation::kEventNation) && iEventTimer == 0) {
        m_listNation->DeleteAllItem();
        OnClickNationItem(0);
        KZPGridController::ArrangeGrid(m_listNation->m_grid, true);
    }
    _OnSetList(iEventTimer, false);
    if (!HasSelection()) {
        m_iSelectedIndex = 0;
        m_btnStart->SetEnabled(false);
    }

    if (Object* row = m_listNation->GetListItem(m_iSelectedIndex)) {
        if (m_listNation->m_checkbox)
            m_listNation->m_checkbox->SetSelected(row);
        if (auto* option = row->Get<KZPCheckboxOption>())
            option->TurnCheckMark(true);
        if (auto* toggle = row->Get<Toggle>())
            toggle->SetValueQuietly(true);
        OnClickNationItem(m_iSelectedIndex);
    }
    if (std::exchange(m_bInitPos, false))
        KZPGridController::ArrangeGrid(m_listNation->m_grid, true);

    SetRankers(cATeamRankerList);

    const int pieces = Count(KZPGlobal::iNationalTicketPiece);
    m_lblTicketCount->SetText(Format("{0} / 3", pieces));
    for (const Ref<Button>& button : m_btnDistribute)
        button->SetEnabled(pieces >= kPiecesATicket && m_cATeamInfoList->nCount() > 0);
    UpdateBonusInfo(iBounsExp);

    if (KZPCtrlAuto::IsAutoEnable()) {
        StopRoutines("BeginAutoProcess");
        StartRoutine(AutoPlayLoop([this] { RequestOpponent(); }), "BeginAutoProcess");
    }
    NoticeLevelUps();
}

void KZPPanelMatchAMatch::_OnSetList(int /*iEventTimer*/, bool /*bEvent*/) {
    const CATeamInfoList& info = *m_cATeamInfoList;
    for (int index = 0; index < info.nCount(); ++index) {
        Object* row = m_listNation->GetListItem(index);
        const bool bInit = row == nullptr;
        if (bInit) {
            row = &m_listNation->AddItem(m_prefNation->GetObject());
            row->SetName(std::to_string(index));
        }
        row->Require<KZPCtrlItemNation>().SetNationData(index, *info[index], bInit);
    }
    // The nations that a shorter reply no longer names.
    for (int index = info.nCount(); m_listNation->DeleteItem(index);)
        ++index;
}

void KZPPanelMatchAMatch::SetRankers(const CATeamRankerList& rankers) {
    using enum eKZPMSGATeamRanker;
    const int own = KZPClubManager::inst().GetClubID();
    m_ctrlViewRank->DeleteAllItem();
    bool ownShown = false;
    for (int index = 0; index < rankers.nCount(); ++index) {
        const CATeamRanker& ranker = *rankers[index];
        // The server appends the user's club to every ranking; it is listed once.
        if (index == rankers.nCount() - 1 && ownShown)
            break;
        ownShown = ownShown || ranker.Int(ClubID) == own;
        Object& row = m_ctrlViewRank->AddItem(m_prefRank->GetObject());
        row.SetName(ranker.Text(ClubID));
        row.Require<KZPCtrlItemRankFriend>().SetData(ranker);
    }
    m_ctrlViewRank->RefreshAllItem();
}

void KZPPanelMatchAMatch::NoticeLevelUps() {
    const CATeamInfoList& info = *m_cATeamInfoList;
    const bool first = !teamLevel;
    if (first)
        teamLevel.emplace();
    std::vector<int>& levels = *teamLevel;
    for (int index = 0; index < info.nCount(); ++index) {
        const int next = info[index]->Int(ATeamLevel) + 1;
        // Rows beyond those seen so far, in the first reply or in a longer one, are only taken note of.
        if (index >= static_cast<int>(levels.size())) {
            levels.push_back(next);
        } else if (next > levels[index]) {
            KZPCtrlManager::inst().ActiveObtained(kLevelUpItem, "5 GP");
            levels[index] = next;
        }
    }
}

void KZPPanelMatchAMatch::OnClickNationItem(int index) {
    const CATeamInfo& row = *(*m_cATeamInfoList)[index];
    const int nation = row.Int(ATeamID);
    const int tickets = row.Int(ATeamTicket);
    m_iCurLevel = row.Int(ATeamLevel) + 1;
    m_bCurMaxLv = m_iCurLevel == kLevels + 1;
    m_iCurLevel = std::min(m_iCurLevel, kLevels);
    m_rootMax->Show(m_bCurMaxLv);

    m_sprFlag->SetSprite(Format("flag_{0}", nation));
    m_lblNation->SetText(KZPDataManager::GetString("nation", nation));
    m_lblConsumMP->SetText("10");
    m_lblConsumSP->SetText("0");

    m_iSelectedIndex = index;
    m_bAutoPlay = KZPCtrlAuto::IsAutoEnable();
    // During auto play the level that is being replayed stays chosen.
    if (!m_bAutoPlay)
        m_iSelectedLevel = m_iCurLevel;
    m_iSelectedNation = nation;

    m_lblTicket->SetText(std::to_string(tickets));
    m_lblSelectedLevel->SetText(Format("Lv.{0}", m_iSelectedLevel));
    m_toogleAutoPlay->OnUpdate(Count(KZPGlobal::iAutoPlayTicket) > 0 && m_bAutoPlay);
    m_btnStart->SetEnabled(tickets > 0);
    _OnDrawReward();
}

void KZPPanelMatchAMatch::OnClickLevelSelect(int updown) {
    if (!HasSelection())
        return;
    m_iSelectedLevel = std::min(m_iCurLevel, std::max(1, m_iSelectedLevel + updown));
    m_lblSelectedLevel->SetText(Format("Lv.{0}", m_iSelectedLevel));
    _OnDrawReward();
}

void KZPPanelMatchAMatch::_OnDrawReward() {
    const KZPDataManager& data = KZPDataManager::inst();
    m_lblLevel->SetText(Format("Lv.{0}", m_iSelectedLevel));
    const sDataAMatch& team = data.GetAMatch(m_iSelectedNation);
    DrawRewardPreview(data.GetMatchReward(m_iSelectedNation * kNationIdFactor), m_iSelectedLevel,
                      *m_lblBaseReward, *m_ctrlViewReward, m_prefReward->GetObject());
    m_rootLevelReward->Show(m_iSelectedLevel == m_iCurLevel && !m_bCurMaxLv);

    const int cleared = m_iCurLevel - 1;
    m_lblStatLevel->SetText(Format("Lv.{0}", cleared / kLevelsABonus * kLevelsABonus + kLevelsABonus));
    m_lblAppliedStat->SetText(
        Format("{0} +{1}", KZPDataManager::GetString("ability", team.iGainedStat), cleared / kLevelsABonus));
    m_sprStatGage->SetValue(static_cast<float>(cleared % kLevelsABonus) / kLevelsABonus);

    // The opponent is made as the match will make it, so that the strength shown is the strength met.
    CClubInfo club;
    club.Set(eKZPMSGClubInfo::ID, SelectedNationID());
    const int strength = KZPGlobal::GetSqaudAbility(CreateAMatchTeam(club));
    m_lblAiblity->SetText(std::to_string(strength));
    if (strength > std::exchange(oldSum, strength))
        KZPGlobal::PlayUIAnim(*m_animAbilityEffect, "UI_SquadAbilitySumArrow");
}

void KZPPanelMatchAMatch::OnToogleAutoPlay(int idx) {
    bool on = false;
    if (Count(KZPGlobal::iAutoPlayTicket) > 0)
        on = idx == 1;
    else
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("notEnoughAuto"));
    m_toogleAutoPlay->OnUpdate(on);
    m_bAutoPlay = on;
}

void KZPPanelMatchAMatch::OnClickStart() {
    const std::string desc =
        Format("[{0}] [FFC222]Lv.{2} {1}[-]", KZPDataManager::GetString("label", "amatch"),
               KZPDataManager::GetString("nation", m_iSelectedNation), m_iSelectedLevel);
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart)
        .SetGameStart(kModeConfirm, &GetObject(), eKZPMatchType::AMatch, kMatchMP, 0, desc, "icon_match6");
    // Auto play follows the toggle from this start on; the confirm's Cancel turns it off again. The
    // indicator, started now, finds the confirm open and keeps to its compact view.
    KZPCtrlAuto::SetAutoEnable(m_bAutoPlay);
}

void KZPPanelMatchAMatch::OnPopupOK(int handle) {
    if (handle == kModeConfirm) {
        if (KZPClubManager::inst().GetMP() < kMatchMP) {
            // Auto play would only meet the same box again.
            KZPCtrlAuto::SetAutoEnable(false);
            OpenNotEnoughMP();
            return;
        }
        RequestOpponent();
    } else if (handle == kPlayAnyway) {
        RequestOpponent();
    }
}

void KZPPanelMatchAMatch::OnClickTicketDistribution(int type) {
    KZPWebServer& server = KZPWebServer::inst();
    switch (static_cast<eDistribution>(type)) {
    case eDistribution::Chosen:
        if (KZPClubManager::inst().GetClubINT(eKZPMSGClubInfo::SubscriptionCool) == 0) {
            KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("requiredSubscription"));
            return;
        }
        return server.RequestATeamTicket(m_iSelectedNation, 1);
    case eDistribution::One: return server.RequestATeamTicket(0, 1);
    case eDistribution::All:
        return server.RequestATeamTicket(0, Count(KZPGlobal::iNationalTicketPiece) / kPiecesATicket);
    }
}

void KZPPanelMatchAMatch::UpdateBonusInfo(int iBounsExp) {
    m_lblBounsExp->SetText(Format("EXP {0} / 100", iBounsExp));
    m_btnGetBonus->Show(iBounsExp >= kBonusExp);
    m_sprBounsExpGage->SetValue(static_cast<float>(iBounsExp % kBonusExp) / kBonusExp);
}

void KZPPanelMatchAMatch::OnClickBouns() {
    KZPWebServer::inst().RequestATeamReward();
}

void KZPPanelMatchAMatch::OnSetOpponentTeam() {
    using enum eKZPMSGClubInfo;
    if (!HasSelection())
        return;
    const KZPDataManager& data = KZPDataManager::inst();
    const int nation = (*m_cATeamInfoList)[m_iSelectedIndex]->Int(ATeamID);
    const sDataAMatch& team = data.GetAMatch(nation);
    auto club = std::make_shared<CClubInfo>();
    club->Set(ID, nation * kNationIdFactor + m_iSelectedLevel - 1);
    club->Set(Name, data.GetPlayerName(team.iNation, eNameType::display));
    club->Set(Nation, team.szNationCode);
    club->Set(CP, "0");
    club->Set(Captain, team.iRole[0]);
    club->Set(Striker, team.iRole[1]);
    club->Set(PlayMaker, team.iRole[2]);
    club->Set(Attack, team.iTacticsAtt);
    club->Set(Defense, team.iTacticsDef);
    club->Set(Uniform, RandomOpponentUniform());
    const std::vector<Color>& palette = KZPColorManager::inst().m_clrTable;
    const int colours = std::min(kEmblemColours, static_cast<int>(palette.size()));
    club->Set(Emblem, Format("flag_{0}", nation));
    club->Set(EmblemParam1, colours > 0
                                ? Utils::ColorTo6Digits(palette[Engine::Randomness().Range(0, colours)])
                                : std::string("FFFFFF"));
    club->Set(EmblemParam2, "FFFFFF");
    club->Set(EmblemParam3, "");
    if (!KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::AMatch, club, nullptr))
        return KZPCtrlAuto::SetAutoEnable(false);
    if (KZPCtrlAuto::IsAutoEnable())
        KZPWebServer::inst().RequestAutoMatch();
}

void KZPPanelMatchAMatch::OnLanguageChanged() {
    // It hears of the change while it is being made too, before any reply has come.
    if (!HasSelection())
        return;
    m_lblNation->SetText(KZPDataManager::GetString("nation", m_iSelectedNation));
    _OnDrawReward();
}

void KZPPanelMatchAMatch::RequestOpponent() const {
    if (!HasSelection())
        return;
    KZPWebServer::inst().RequestATeamMatchTeamInfo(SelectedNationID());
}

bool KZPPanelMatchAMatch::HasSelection() const {
    return m_iSelectedIndex < m_cATeamInfoList->nCount();
}

int KZPPanelMatchAMatch::SelectedNationID() const {
    const int nation = (*m_cATeamInfoList)[m_iSelectedIndex]->Int(ATeamID);
    return nation * kNationIdFactor + m_iSelectedLevel - 1;
}

void AddAMatchReplies(ReplyTable& replies) {
    replies.Add(eKZPMessage::ATeamInfo, [](const Reply& reply) {
        if (KZPPanelMatchAMatch* screen = Registered())
            screen->OnReceiveATeamInfo(*reply.Read<CATeamInfoList>(), *reply.Read<CATeamRankerList>(),
                                       reply.Param(), 0);
    });
    replies.Add(
        eKZPMessage::ATeamMatchTeamInfo,
        [](const Reply&) {
            // An opponent that arrives after the user has left the screen starts no match.
            if (KZPPanelMatchAMatch* screen = Registered(); screen && screen->IsShown())
                screen->OnSetOpponentTeam();
            KZPWebServer::inst().RequestMissionTutorialClear(kLevelUpMission);
        },
        [](const Reply& reply) {
            // Auto play would wait for an opponent that never comes, with no match to end it.
            KZPCtrlAuto::SetAutoEnable(false);
            ToastRefusal(reply);
        });
    replies.Add(eKZPMessage::ATeamReward, [](const Reply& reply) {
        if (KZPPanelMatchAMatch* screen = Registered())
            screen->UpdateBonusInfo(reply.Param());
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("receiveMail"));
    });
}

ENGINE_COMPONENT(KZPPanelMatchAMatch, KZPPanel) {
    ENGINE_FIELDS(m_listNation, m_prefNation, m_ctrlViewRank, m_prefRank, m_ctrlViewReward, m_prefReward,
                  m_sprFlag, m_lblNation, m_lblTicket, m_lblConsumMP, m_lblConsumSP, m_btnStart, m_lblLevel,
                  m_lblSelectedLevel, m_rootMax, m_rootLevelReward, m_lblBaseReward, m_lblStatLevel,
                  m_lblAppliedStat, m_sprStatGage, m_lblAiblity, m_animAbilityEffect, m_toogleAutoPlay,
                  m_lblTicketCount, m_btnDistribute, m_lblBounsExp, m_sprBounsExpGage, m_btnGetBonus);
    ENGINE_HANDLERS(OnClickNationItem, OnClickLevelSelect, OnToogleAutoPlay, OnClickStart, OnPopupOK,
                    OnPopupCancel, OnClickTicketDistribution, OnClickBouns, OnLanguageChanged);
}

} // namespace prxm2
