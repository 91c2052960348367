/*
 * Runs the arcade screen as a chain of requests and replies. Showing it asks for the stage list;
 * that reply works out the open tabs and draws one, which selects a stage and asks for its
 * missions, and their reply fills the mission rows and can enable auto play. Both start buttons
 * lead through a popup to OnPopupOK, which asks for the opponent, and OnSetOpponentTeam then
 * builds the club and begins the match. The reward, match and opponent steps all read
 * m_iSelectedItem, so OnClickArcadeItem has to run before them.
 */
#include "match/arcade/KZPPanelMatchArcade.h"

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "core/tables/GlobalConstants.h"
#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "growth/emblem/KZPEmblemManager.h"
#include "live/KZPLiveManager.h"
#include "match/arcade/KZPCtrlItemMatchArcade.h"
#include "match/arcade/KZPCtrlItemMatchArcadeMission.h"
#include "match/modes/ModeMatch.h"
#include "match/modes/RewardPreview.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "net/KZPWebServer.h"
#include "tutorial/KZPTutorialManager.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using eTab = KZPPanelMatchArcade::eTab;

constexpr int TabIndex(eTab tab) {
    return static_cast<int>(tab);
}

constexpr int kStageIDs = 1000; ///< a stage's id is 1000 x (tab + 1) + its number
constexpr int kLastTab = TabIndex(eTab::Lv3);
constexpr int kMissions = KZPCtrlItemMatchArcade::kMissions;
constexpr int kAllCollected = KZPCtrlItemMatchArcadeMission::kAllCollected;
constexpr int kAutoPlayQuestion = 10;

// The answers of the pre-match confirm.
constexpr int kConfirmed = 0;
constexpr int kPlayAnyway = 3;

// Where the random opponent's emblem takes its colours from the palette.
constexpr int kBackgroundColors = 5;

// Integer division takes the tab out of a stage id: 2013 / 1000 - 1 is tab 1, and 2013 % 1000 is
// stage 13.
int TabOf(int stageID) {
    return stageID / kStageIDs - 1;
}

std::string TabName(int tab) {
    return KZPDataManager::GetString("arcademission", Format("mode{0}", tab));
}

/// A palette entry from `first` up to but not including `last`, as RRGGBB; white without a palette.
std::string RandomColor(int first, int last) {
    const std::vector<Color>& palette = KZPColorManager::inst().m_clrTable;
    if (palette.empty())
        return "FFFFFF";
    const int drawn = Engine::Randomness().Range(first, last);
    // The clamp covers a palette shorter than the range asked for: with 3 colours, a draw of 4
    // gives entry 2.
    return Utils::ColorTo6Digits(palette[std::clamp(drawn, 0, static_cast<int>(palette.size()) - 1)]);
}

} // namespace

// Builds the rows once. Later replies and tab changes look them up by number and fill them again
// instead of adding more.
void KZPPanelMatchArcade::OnStart() {
    const KZPDataManager& data = KZPDataManager::inst();
    const Object& missionPattern = *m_pfItemMission[KZPDataManager::IsAlignRight() ? 1 : 0];
    m_ctrlViewMission->BeginAdd();
    // The bound is included, because row 5 is the bonus row after missions 0 to 4.
    for (int mission = 0; mission <= kAllCollected; ++mission) {
        // Not met but collected is the resting state: it shows neither the focus mark nor a reward
        // button until a reply fills the row.
        m_ctrlViewMission->Adding<KZPCtrlItemMatchArcadeMission>(missionPattern, mission)
            .SetMissionData(TabIndex(m_eCurTab), mission, false, true);
    }
    m_ctrlViewMission->EndAdd();
    m_ctrlViewMission->RefreshAllItem();

    // One row for each stage number; every tab fills them in again.
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    for (const sDataArcade& row : data.m_mapArcade) {
        // Stage numbers repeat on each tab, so the first tab's rows are enough: ids 1007 and 2007
        // share row 7.
        if (TabOf(row.iID) != TabIndex(eTab::Lv1))
            continue;
        auto& stage = m_ctrlView->Adding<KZPCtrlItemMatchArcade>(*m_pfItem, row.iID % kStageIDs);
        stage.SetArcadeData(row, 0, false);
        stage.GetObject().Require<KZPButtonMessage>().parameter = row.iID % kStageIDs;
        // A row stays hidden until RedrawStages knows whether its stage has been reached.
        stage.GetObject().Hide();
    }
    m_ctrlView->EndAdd();
    m_ctrlView->RefreshAllItem();

    // Start waits for a selected stage, and auto play for a reply that shows all its missions
    // collected.
    m_btnStart->SetEnabled(false);
    m_btnAutoStart->SetEnabled(false);
}

void KZPPanelMatchArcade::OnShow() {
    KZPPanel::OnShow();
    // No real tab equals Num, so the next OnClickTab cannot return early and draws the new list
    // even on the tab shown before.
    m_ePreTab = eTab::Num;
    KZPWebServer::inst().RequestArcadeInfo();
}

void KZPPanelMatchArcade::OnSetArcadeData(int nEventCool, std::shared_ptr<CArcadeList> list) {
    m_nEventCool = nEventCool;
    m_list = std::move(list);
    bInitPos = false;

    // The open tabs run up to that of the first stage without progress.
    const auto& stages = KZPDataManager::inst().m_mapArcade.Rows();
    // This default stands when the loop finds no stage without progress.
    enableTab = kLastTab;
    for (int row = 0; row < std::min(static_cast<int>(stages.size()), m_list->nCount()); ++row) {
        if (Progress(row) == 0) {
            // Rows are counted through the whole table in blocks of 50: a first unplayed row of 73
            // gives 73 / 50 = 1, the second tab. The minimum keeps a longer table from opening a
            // tab past the last.
            enableTab = std::min(row / kStagesATab, kLastTab);
            break;
        }
    }
    // Num is left only until the first list arrives; after that the player's own tab is kept.
    if (m_eCurTab == eTab::Num)
        m_eCurTab = static_cast<eTab>(enableTab);
    OnClickTab(TabIndex(m_eCurTab));
    // This comes after OnClickTab because the auto-play loop requests the stage id that the
    // selection sets.
    if (KZPCtrlAuto::IsAutoEnable())
        BeginAutoProcess();
}

bool KZPPanelMatchArcade::OnClickTab(int tab) {
    tab = std::clamp(tab, 0, kLastTab);
    // The tab is stored before OnClickArcadeItem runs, which builds the stage id from it.
    m_eCurTab = static_cast<eTab>(tab);
    if (!m_bJustPropertyChanged && m_eCurTab == m_ePreTab)
        return true;
    m_ePreTab = m_eCurTab;
    m_lblDifficult->SetText(TabName(tab));
    // With enableTab 1, the next button works on tab 0 and is off on tab 1.
    m_btnNextTab->SetEnabled(tab < enableTab);
    m_btnPrevTab->SetEnabled(tab > 0);

    // New data keeps the stage chosen; a change of tab starts again from its first stage.
    if (bInitPos)
        m_curSelected = 1;
    // OnSetArcadeData clears this flag; setting it again here limits the kept selection to a
    // single draw.
    bInitPos = true;
    OnClickArcadeItem(m_curSelected);
    if (Object* selected = m_ctrlView->GetListItem(m_curSelected)) {
        if (auto* toggle = selected->Get<Toggle>())
            toggle->SetValueQuietly(true);
    }

    RedrawStages(tab);
    m_ctrlView->RefreshAllItem();
    // After a collected reward the second argument is false, so the list is not scrolled back to
    // its start. The flag may be cleared only after this, its last use.
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, !m_bJustPropertyChanged);
    m_bJustPropertyChanged = false;
    return true;
}

// The played stages show their progress, the first unplayed one 0 %, and the rest of the tab is hidden.
void KZPPanelMatchArcade::RedrawStages(int tab) {
    int played = 0;
    bool nextShown = false;
    for (const sDataArcade& row : KZPDataManager::inst().m_mapArcade) {
        if (TabOf(row.iID) != tab)
            continue;
        Object* item = m_ctrlView->GetListItem(row.iID % kStageIDs);
        if (!item)
            continue;
        auto& stage = item->Require<KZPCtrlItemMatchArcade>();
        // The list position is the tab's first row plus the stages found played so far. At the
        // first 0 the count stops, so the later stages read that same row and get 0 too. On tab 1
        // with three played, rows 50 to 52 have progress and the other stages read row 53.
        const int progress = Progress(kStagesATab * tab + played);
        if (progress > 0) {
            item->Show();
            stage.SetArcadeData(row, progress, false);
            item->Require<KZPButtonMessage>().parameter = row.iID % kStageIDs;
            ++played;
        } else {
            // The exchange returns the old flag and sets it, so the first unplayed row is shown
            // and those after it are hidden.
            item->Show(!std::exchange(nextShown, true));
            stage.SetArcadeData(row, 0, false);
        }
    }
}

// A list not yet received and a row outside it both count as no progress, so RedrawStages can ask
// without checking.
int KZPPanelMatchArcade::Progress(int listRow) const {
    if (!m_list || listRow < 0 || listRow >= m_list->nCount())
        return 0;
    return (*m_list)[listRow]->Int(eKZPMSGArcade::CompleteProgress);
}

void KZPPanelMatchArcade::OnClickPrevTab() {
    OnClickTab(std::max(TabIndex(m_eCurTab) - 1, 0));
}

void KZPPanelMatchArcade::OnClickNextTab() {
    OnClickTab(std::min(TabIndex(m_eCurTab) + 1, kLastTab));
}

void KZPPanelMatchArcade::OnClickArcadeItem(int itemIndex) {
    if (!m_list)
        return;
    m_curSelected = itemIndex;
    // Tab 1 and stage 7 give 1000 x 2 + 7 = 2007, the form that TabOf takes apart.
    m_iSelectedItem = kStageIDs * (TabIndex(m_eCurTab) + 1) + itemIndex;
    KZPWebServer::inst().RequestArcadeMissionList(m_iSelectedItem);
    m_btnStart->SetEnabled(true);
    // Auto play is turned off on each selection, or the button would keep the state of the stage
    // before until the mission reply.
    m_btnAutoStart->SetEnabled(false);
    m_lblConsumMP->SetText(Format("{0}", kMatchMP));
    m_lblConsumSP->SetText("0");
    DrawReward();
}

// Reads the first record only, which holds the flags of all five missions; an empty list leaves
// the rows as they were.
void KZPPanelMatchArcade::OnSetArcadeMission(const CArcadeMissionList& cArcadeMissionList) {
    const std::shared_ptr<CArcadeMission> first = cArcadeMissionList.First();
    if (!first)
        return;
    using enum eKZPMSGArcadeMission;
    int left = 0;
    for (int mission = 0; mission < kMissions; ++mission) {
        // The flags of one kind lie two apart, so mission 3 reads Clear0 + 6 and Complete0 + 6.
        const bool isMet = first->Flag(Clear0 + 2 * mission);
        const bool isCollected = first->Flag(Complete0 + 2 * mission);
        if (KZPCtrlItemMatchArcadeMission* row = MissionRow(mission))
            row->SetMissionData(TabIndex(m_eCurTab), mission, isMet, isCollected);
        left += isCollected ? 0 : 1;
    }
    // The bonus row is never marked as met, only as complete: with four rewards collected, left is
    // 1 and the row stays unchecked.
    if (KZPCtrlItemMatchArcadeMission* row = MissionRow(kAllCollected))
        row->SetMissionData(TabIndex(m_eCurTab), kAllCollected, false, left == 0);
    if (left == 0)
        m_btnAutoStart->SetEnabled(true);
    m_ctrlViewMission->RefreshAllItem();
}

// Gives null when the row or its component is absent, which the callers take as nothing to draw.
KZPCtrlItemMatchArcadeMission* KZPPanelMatchArcade::MissionRow(int mission) const {
    Object* row = m_ctrlViewMission->GetListItem(mission);
    return row ? row->Get<KZPCtrlItemMatchArcadeMission>() : nullptr;
}

void KZPPanelMatchArcade::OnClickGetReward(int missionIndex) {
    KZPTutorialManager& tutorial = KZPTutorialManager::inst();
    if (tutorial.IsProgress(eTutorialStage::Basic))
        tutorial.AddStep();
    KZPWebServer::inst().RequestArcadeMissionComplete(m_iSelectedItem, missionIndex);
}

// Marks the coming redraw as the result of a reward: OnClickTab then draws the tab again although
// it has not changed, and leaves the scroll position alone.
void KZPPanelMatchArcade::OnReceiveArcadeMissionReward(int /*nParam*/) {
    m_bJustPropertyChanged = true;
}

void KZPPanelMatchArcade::OnClickStart() {
    const std::string desc =
        Format("[{0}] [FFC222]{1} Lv.{2}[-]", KZPDataManager::GetString("label", "arcade"),
               TabName(TabIndex(m_eCurTab)), m_curSelected);
    // The popup is given this object and kConfirmed, the handle that OnPopupOK answers with an MP
    // check.
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart)
        .SetGameStart(kConfirmed, &GetObject(), eKZPMatchType::Arcade, kMatchMP, 0, desc, "icon_match1");
}

void KZPPanelMatchArcade::OnClickAutoMatchStart() {
    // Tickets are only counted here, to refuse at zero and to show the number in the question. The
    // auto match itself is requested once the match has begun.
    const int tickets = KZPClubManager::inst().GetInvenCount(KZPGlobal::iAutoPlayTicket);
    if (tickets <= 0)
        return KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("notEnoughAuto"));
    KZPCtrlManager::inst().ActivePopup(kAutoPlayQuestion, &GetObject(), ePopupType::Confirm,
                                       Format(KZPDataManager::GetPopupMessage("startAutoMatch"), tickets));
}

// Each accepted answer ends in the same opponent request; an unknown handle, or too little MP
// where it is checked, returns before it.
void KZPPanelMatchArcade::OnPopupOK(int handle) {
    const bool hasMP = KZPClubManager::inst().GetMP() >= kMatchMP;
    switch (handle) {
    case kConfirmed:
        if (!hasMP)
            return OpenNotEnoughMP();
        break;
    // This answer goes on without looking at the MP.
    case kPlayAnyway: break;
    case kAutoPlayQuestion:
        // Auto play is set from the MP check before the early return, so a refusal also switches
        // it off.
        KZPCtrlAuto::SetAutoEnable(hasMP);
        if (!hasMP)
            return OpenNotEnoughMP();
        break;
    default: return;
    }
    KZPWebServer::inst().RequestArcadeMatchTeamInfo(m_iSelectedItem);
}

void KZPPanelMatchArcade::OnPopupCancel(int /*handle*/) {}

// The opponent is built here; the live team builder gives it the stage's players.
void KZPPanelMatchArcade::OnSetOpponentTeam() {
    // A stage id that is not in the table ends here, before a club is built.
    if (!KZPDataManager::inst().m_mapArcade.contains(m_iSelectedItem))
        return;
    using enum eKZPMSGClubInfo;
    Random& random = Engine::Randomness();
    const KZPEmblemManager& emblems = KZPEmblemManager::inst();
    const int frames = static_cast<int>(emblems.m_prefEmblem.size());
    const int palette = static_cast<int>(KZPColorManager::inst().m_clrTable.size());

    auto club = std::make_shared<CClubInfo>();
    club->Set(ID, m_iSelectedItem);
    club->Set(Name,
              Format("{0} {1}", KZPDataManager::GetString("label", "arcade"), m_iSelectedItem % kStageIDs));
    club->Set(Nation, "UK");
    club->Set(CP, "0");
    // Range leaves out its upper end: the captain is 5 to 8, the striker 9 or 10 and the playmaker
    // 7 or 8.
    club->Set(Captain, random.Range(5, 9));
    club->Set(Striker, random.Range(9, 11));
    club->Set(PlayMaker, random.Range(7, 9));
    club->Set(Attack, random.Range(0, 5));
    club->Set(Defense, random.Range(0, 5));
    club->Set(Uniform, RandomOpponentUniform());
    // The last frame and symbol are kept for the users' own emblems.
    club->Set(Emblem, KZPEmblemManager::MakeEmblemParam(random.Range(0, frames - 1),
                                                        random.Range(0, emblems.m_SymbolCount - 1)));
    club->Set(EmblemParam1, RandomColor(0, kBackgroundColors));
    // The second colour starts where the background colours end and leaves out the last palette
    // entry: with 20 colours it is drawn from 5 to 18.
    club->Set(EmblemParam2, RandomColor(kBackgroundColors, palette - 1));
    club->Set(EmblemParam3, "NORVALE");

    // A match that cannot start spends no auto-play ticket, and auto play would only meet the same refusal.
    if (!KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::Arcade, club, nullptr))
        return KZPCtrlAuto::SetAutoEnable(false);
    if (KZPCtrlAuto::IsAutoEnable())
        KZPWebServer::inst().RequestAutoMatch();
}

void KZPPanelMatchArcade::BeginAutoProcess() {
    // A new list can arrive while a loop is running; stopping the old one first keeps a single
    // loop sending requests.
    StopRoutines("BeginAutoProcess");
    // The lambda reads m_iSelectedItem when it is called, so the loop follows a stage selected
    // later.
    StartRoutine(AutoPlayLoop([this] { KZPWebServer::inst().RequestArcadeMatchTeamInfo(m_iSelectedItem); }),
                 "BeginAutoProcess");
}

// A stage's rewards do not grow with a level.
void KZPPanelMatchArcade::DrawReward() {
    DrawRewardPreview(KZPDataManager::inst().GetMatchReward(m_iSelectedItem), 0, *m_lblBaseReward,
                      *m_ctrlViewReward, *m_prefReward);
}

ENGINE_COMPONENT(KZPPanelMatchArcade, KZPPanel) {
    ENGINE_FIELDS(m_ctrlView, m_ctrlViewMission, m_ctrlViewReward, m_pfItem, m_pfItemMission, m_prefReward,
                  m_lblDifficult, m_btnPrevTab, m_btnNextTab, m_btnStart, m_btnAutoStart, m_lblConsumMP,
                  m_lblConsumSP, m_lblBaseReward);
    ENGINE_HANDLERS(OnClickTab, OnClickPrevTab, OnClickNextTab, OnClickArcadeItem, OnClickGetReward,
                    OnClickStart, OnClickAutoMatchStart, OnPopupOK, OnPopupCancel);
}

} // namespace prxm2
