/*
 * Runs the infinity mode's screen. OnShow finds the map's cells, and it has to come before
 * OnSetAreaInfo, whose rows are skipped where a cell is not known. A season record is kept, drawn
 * by DrawSeason as joined or not joined, and checked for a new streak. The click handlers keep the
 * chosen area or group, and rankerListType tells which of the two counts. A start goes from
 * OnClickStart through the macro check and a confirmation to OnPopupOK, which begins the search
 * for an opponent.
 */
#include "match/infinity/KZPPanelMatchInfinity.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "live/KZPLiveManager.h"
#include "match/infinity/InfinityTexts.h"
#include "match/infinity/KZPCtrlPopupCheckMacro.h"
#include "match/infinity/KZPCtrlPopupInfinityRank.h"
#include "match/infinity/KZPCtrlPopupInfinityReward.h"
#include "match/modes/ModeMatch.h"
#include "match/modes/ModeTexts.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "match/start/KZPPopupFindOpponent.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kClosedMessage = 101;
constexpr int kNoAreaMessage = 150;

void ToastClosed() {
    KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetString("serverMsg", kClosedMessage));
}

// Gives null both when the child is absent and when it carries no label, so SetLabel can skip
// either case with one test.
Label* LabelIn(const Object& cell, std::string_view name) {
    const Object* child = cell.FindDescendant(name);
    return child ? child->Get<Label>() : nullptr;
}

void SetLabel(const Object& cell, std::string_view name, const std::string& text) {
    if (Label* label = LabelIn(cell, name))
        label->SetText(text);
}

void ShowPart(const Object& cell, std::string_view name, bool show) {
    if (Object* part = cell.FindDescendant(name))
        part->Show(show);
}

int NationOf(int areaID) {
    return KZPDataManager::inst().GetInfinityData(areaID).iNation;
}

} // namespace

void KZPPanelMatchInfinity::OnShow() {
    KZPPanel::OnShow();
    // Drops the pointers of an earlier showing, so a cell that is not found this time stays null
    // instead of pointing at an old object.
    m_arrayArea = {};
    for (int group = 1; group <= cntGroup; ++group) {
        Object* root = m_rootGroup->FindDescendant(Format("Group{0}", group));
        if (!root)
            continue;
        for (int place = 0; place < cntArea; ++place) {
            // Ids are ten times the group plus a place from 1, while the loop counts places from
            // 0: group 2 and place 0 give "SelectArea21", kept at [1][0].
            Object* cell = root->FindDescendant(Format("SelectArea{0}", 10 * group + 1 + place));
            if (!cell)
                continue;
            m_arrayArea[group - 1][place] = cell;
            // These are the texts of an empty area. FillAreaRows writes only counts above zero, so
            // without this reset an area could go on showing old numbers.
            SetLabel(*cell, "lblCount", "0");
            SetLabel(*cell, "lblOwner", "-");
            ShowPart(*cell, "sprMyZone", false);
        }
    }
    // Naming looks the cells up through AreaCell, so it has to wait until the array is filled.
    NameAreas();
}

void KZPPanelMatchInfinity::NameAreas() const {
    for (int group = 1; group <= cntGroup; ++group) {
        for (int place = 1; place <= cntArea; ++place) {
            const int id = 10 * group + place;
            Object* cell = AreaCell(id);
            if (!cell)
                continue;
            const int nation = NationOf(id);
            // Nation 0 has no picture here, so the icon is left alone, though the name is still
            // looked up.
            if (auto* icon = cell->FindDescendant("sprIcon"); icon && nation != 0)
                icon->Require<Sprite>().SetSprite(std::to_string(nation));
            SetLabel(*cell, "lblAreaName", KZPDataManager::GetString("nation", nation));
        }
    }
}

void KZPPanelMatchInfinity::OnLanguageChanged() {
    // It hears of the change while it is being made too, before it has been shown.
    if (!IsShown())
        return;
    // Redrawing the season selects the joined area, so the player's own choice is kept aside first.
    const int type = rankerListType;
    const int group = m_iSelectedGroup;
    const int area = m_iSelectedArea;
    // The area names do not depend on a season, so they are written again even when none has come
    // or the mode is closed.
    NameAreas();
    if (m_bHasSeason && !m_bIsOff)
        DrawSeason();
    // Replaying the click puts the player's choice back and words its heading in the new language.
    // If the club joined area 23 but had group 1's ranking open, DrawSeason has switched to area
    // 23 and this returns to group 1. A choice of 0, meaning none yet, is ignored by the handlers.
    if (type == 1)
        OnClickGroupRank(group);
    else
        OnClickSelectArea(area);
}

// Splits the id into its digits: 23 is group 2 and place 3, kept at [1][2]. An id such as 20 or 15
// has a place outside 1 to 4 and gives null, as does a cell that OnShow did not find.
Object* KZPPanelMatchInfinity::AreaCell(int areaID) const {
    const int group = areaID / 10;
    const int place = areaID % 10;
    // Only the places 1 to 4 of the groups 1 to 4 are on the map.
    if (group < 1 || group > cntGroup || place < 1 || place > cntArea)
        return nullptr;
    return m_arrayArea[group - 1][place - 1];
}

void KZPPanelMatchInfinity::OnSetAreaInfo(const CInfinityInfo& cInfinityInfo,
                                          const CInfinityAreaInfoList& cInfinityAreaInfoList) {
    using enum eKZPMSGInfinityInfo;
    // Both records are kept because OnLanguageChanged draws the season again from them without a
    // new message.
    m_cInfinityInfo = cInfinityInfo;
    m_cInfinityAreaInfoList = cInfinityAreaInfoList;
    // The position in iMyInfo is the numeric value of the record's field, so the array's size and
    // the enum's order have to stay in step.
    for (int field = 0; field < static_cast<int>(iMyInfo.size()); ++field)
        iMyInfo[field] = cInfinityInfo.Int(static_cast<eKZPMSGInfinityInfo>(field));

    m_bIsOff = cInfinityInfo.Int(Off) == 1;
    m_bHasSeason = true;
    // A closed season is remembered but not drawn, and its streak is not noted either. The flag
    // also makes CheckMacroAndStart give up.
    if (m_bIsOff)
        return ToastClosed();
    // Area 0 means that the club has joined none; the season is still drawn, in its not joined
    // form.
    if (cInfinityInfo.Int(AreaID) == 0)
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage(kNoAreaMessage));
    DrawSeason();
    NoticeStreak(cInfinityInfo.Int(CurCount));
}

void KZPPanelMatchInfinity::DrawSeason() {
    using enum eKZPMSGInfinityInfo;
    const CInfinityInfo& info = m_cInfinityInfo;
    const int area = info.Int(AreaID);
    const int group = area / 10;
    m_lblTitle->SetText(
        Format("{0} {1}", SeasonTitle(info.Text(Year), info.Text(Round)), InfinitySeasonGroupName(group)));
    // This comes before the rows are filled, since it settles m_iJoinArea and the buttons; the two
    // description labels below are written for a joined area only.
    if (area != 0)
        ShowJoined(area);
    else
        ShowNotJoined();

    const int joinCount = FillAreaRows(area);
    if (area == 0)
        return;
    const int level = GetGroupAILevel(group);
    const int streak = info.Int(CurCount);
    // Both placeholders get the joined area's count less one, so 8 clubs in the area show as 7.
    m_lblDesc1->SetText(
        Format(KZPDataManager::GetString("label", "infinityDecs1"), joinCount - 1, joinCount - 1));
    // The level shown is the group's base plus the current streak: group 2 starts at 10 * 2 + 10 =
    // 30, and a streak of 5 makes it 35.
    m_lblDesc2->SetText(
        Format(KZPDataManager::GetString("label", "infinityDecs2"), level, streak, level + streak));
}

void KZPPanelMatchInfinity::ShowJoined(int areaID) {
    using enum eKZPMSGInfinityInfo;
    m_btnJoin->GetObject().Hide();
    m_objMyInfo->Show();
    m_btnStart->SetEnabled(true);
    // Has to be set before OnClickSelectArea, which enables the join button as long as no area is
    // joined.
    m_iJoinArea = areaID;
    OnClickSelectArea(areaID);
    // The joined area may differ from the one drawn last, so the mark is taken off each cell
    // before the right one gets it.
    for (const auto& group : m_arrayArea) {
        for (Object* cell : group) {
            if (cell)
                ShowPart(*cell, "sprMyZone", false);
        }
    }
    if (Object* cell = AreaCell(areaID)) {
        // The choice itself was made by OnClickSelectArea above; this brings the cell's toggle in
        // line with it.
        if (auto* toggle = cell->Get<Toggle>())
            toggle->SetValueQuietly(true);
        ShowPart(*cell, "sprMyZone", true);
    }
    // An area outside the table keeps the picture that was there.
    if (const int nation = NationOf(areaID); nation != 0)
        m_sprArea->SetSprite(std::to_string(nation));
    const std::string winShot = KZPDataManager::GetString("label", "winShot");
    // The placeholders are out of order so that the unit follows each number: a streak of 5 and a
    // best of 9 give 5, unit, slash, 9, unit.
    m_lblWinStreak->SetText(Format("{0}{2}/{1}{3}", m_cInfinityInfo.Text(CurCount),
                                   m_cInfinityInfo.Text(MaxCount), winShot, winShot));
    m_lblWins->SetText(Format("{0}{1}", m_cInfinityInfo.Text(Win), winShot));
}

void KZPPanelMatchInfinity::ShowNotJoined() {
    m_btnJoin->GetObject().Show();
    // The button can be seen but not pressed until OnClickSelectArea receives an area.
    m_btnJoin->SetEnabled(false);
    m_objMyInfo->Hide();
    m_btnStart->SetEnabled(false);
    // Zero lets OnClickSelectArea enable the join button, and stops CheckMacroAndStart at its
    // first test.
    m_iJoinArea = 0;
    // The first area's cell is the group's first tab.
    if (Object* first = AreaCell(11)) {
        if (auto* toggle = first->Get<Toggle>())
            toggle->SetValueQuietly(true);
    }
}

void KZPPanelMatchInfinity::NoticeStreak(int count) {
    // The first record only says where the streak stands.
    if (m_oldCount == -1) {
        m_oldCount = count;
        return;
    }
    // A lost streak or a repeated record brings no notice and leaves the last announced count as
    // it is. After 3, a record of 0 is passed over and a following 1 is announced.
    if (count <= 0 || count == m_oldCount)
        return;
    m_oldCount = count;
    if (Object* text = m_trmWinningAlram->FindDescendant("lblText"))
        text->Require<Label>().SetText(Format(KZPDataManager::GetString("label", "infinityAlram"), count));
    m_trmWinningAlram->Show();
}

// Writes the counts and the best streaks into the cells and returns how many clubs the given area
// has. The result is 0 when no row on the map matches, as with area 0.
int KZPPanelMatchInfinity::FillAreaRows(int areaID) {
    using enum eKZPMSGInfinityAreaInfo;
    int joinCount = 0;
    for (const auto& row : m_cInfinityAreaInfoList) {
        Object* cell = AreaCell(row->Int(AreaID));
        if (!cell)
            continue;
        if (row->Int(AreaID) == areaID)
            joinCount = row->Int(AreaJoinCount);
        if (row->Int(AreaJoinCount) > 0)
            SetLabel(*cell, "lblCount", Format("{0}", row->Text(AreaJoinCount)));
        if (row->Int(MaxCount) > 0)
            SetLabel(*cell, "lblOwner",
                     Format("{0} ({1})", row->Text(MaxCountClubName), row->Text(MaxCount)));
    }
    return joinCount;
}

void KZPPanelMatchInfinity::OnSetRankerList(const CInfinityRankerList& cInfinityRankerList) {
    using enum eKZPMSGInfinityRanker;
    // The first row decides for the whole list. An empty list has no range to look at, so it goes
    // by rankerListType and fills this screen's list.
    const auto first = cInfinityRankerList.First();
    if (first && first->Int(RangeID) == 0)
        return OnSetTotalRanker(cInfinityRankerList);
    if (rankerListType == 1)
        OnSetGroupRanker(cInfinityRankerList);
    else
        OnSetAreaRanker(cInfinityRankerList);
}

void KZPPanelMatchInfinity::OnSetTotalRanker(const CInfinityRankerList& list) const {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupInfinityRank>(eCtrl::PopupInfinityRank).OnSetList(list);
}

void KZPPanelMatchInfinity::FillRankers(const CInfinityRankerList& list) {
    FillInfinityRankers(*m_ctrlView, m_prefab->GetObject(), list);
}

void KZPPanelMatchInfinity::OnSetOpponentTeam(const CClubInfo& cClubInfo, const CPlayerList& cPlayerList) {
    // The live match gets its own copy of the club record, held by a shared pointer, while the
    // player list is passed as the address of the caller's list.
    KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::Infinity, std::make_shared<CClubInfo>(cClubInfo),
                                         &cPlayerList);
}

void KZPPanelMatchInfinity::OnClickSelectArea(int index) {
    if (index == 0)
        return;
    m_iSelectedArea = index;
    // Picking an area allows joining only while the club has none; once one is joined, a pick just
    // changes which ranking is meant.
    if (m_iJoinArea == 0)
        m_btnJoin->SetEnabled(true);
    rankerListType = 0;
    m_lblRankType->SetText(KZPDataManager::GetString("nation", NationOf(index)));
}

void KZPPanelMatchInfinity::OnClickGroupRank(int group) {
    if (group == 0)
        return;
    m_iSelectedGroup = group;
    rankerListType = 1;
    m_lblRankType->SetText(KZPDataManager::GetString("group", group));
}

void KZPPanelMatchInfinity::OnClickRankingSort(int index) {
    if (index == m_sortPos)
        return;
    // Stored before the handler is replayed, so the new order is already in place when the current
    // area or group is chosen again.
    m_sortPos = index;
    if (rankerListType == 1)
        OnClickGroupRank(m_iSelectedGroup);
    else
        OnClickSelectArea(m_iSelectedArea);
}

void KZPPanelMatchInfinity::OnClickTotalRank() {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupInfinityRank>(eCtrl::PopupInfinityRank).SetPopup();
}

void KZPPanelMatchInfinity::OnClickJoinArea() {
    if (m_bIsOff)
        ToastClosed();
}

void KZPPanelMatchInfinity::OnClickReward() {
    // The popup wants a group, not an area: 23 becomes 2, and with no area joined it gets 0.
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupInfinityReward>(eCtrl::PopupInfinityReward)
        .SetPopup(m_iJoinArea / 10);
}

void KZPPanelMatchInfinity::OnClickExit() {
    m_trmWinningAlram->Hide();
}

void KZPPanelMatchInfinity::OnClickStart() {
    // Stops a check that is still waiting, so that pressing start twice does not leave two
    // routines that each open a confirmation.
    StopRoutines("CheckMacroAndStart");
    StartRoutine(CheckMacroAndStart(), "CheckMacroAndStart");
}

Routine KZPPanelMatchInfinity::CheckMacroAndStart() {
    if (m_iJoinArea <= 0 || m_bIsOff)
        co_return;
    KZPDataManager& data = KZPDataManager::inst();
    if (data.CheckingMacro()) {
        // The flag has to be up before the wait below, which goes on frame by frame until
        // something outside this routine lowers it.
        data.m_bMacroChecking = true;
        KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupCheckMacro>(eCtrl::PopupCheckMacro).SetPopup();
        while (data.m_bMacroChecking)
            co_await NextFrame();
    }
    OpenSeasonConfirm(GetObject(), eKZPMatchType::Infinity, "", "icon_match1");
}

void KZPPanelMatchInfinity::OnPopupOK(int handle) {
    // The lambda captures nothing: m_iJoinArea is static, and is read when the search starts, not
    // when the confirmation was opened.
    const auto find = [] {
        KZPCtrlManager::inst()
            .GetCtrl<KZPPopupFindOpponent>(eCtrl::PopupFindOpponent)
            .StartFindGame(eKZPMatchType::Infinity, m_iJoinArea);
    };
    if (SeasonMatchGoesAhead(handle, GetObject()))
        find();
}

ENGINE_COMPONENT(KZPPanelMatchInfinity, KZPPanel) {
    ENGINE_FIELDS(m_rootGroup, m_lblRankType, m_btnJoin, m_btnStart, m_objMyInfo, m_lblTitle, m_lblWinStreak,
                  m_lblWins, m_sprArea, m_lblDesc1, m_lblDesc2, m_ctrlView, m_prefab, m_trmWinningAlram);
    ENGINE_HANDLERS(OnClickSelectArea, OnClickGroupRank, OnClickRankingSort, OnClickTotalRank,
                    OnClickJoinArea, OnClickStart, OnClickReward, OnClickExit, OnPopupOK, OnPopupCancel,
                    OnLanguageChanged);
}

} // namespace prxm2
