/*
 * Fills the missions screen from the lists that the server sends. OnUpdatePanel asks for all three
 * lists at once, while a tab click or a language change asks for one; the replies enter through
 * SetMissionListAll or SetMissionList. Both lead to OnSetList, which either works out badges alone
 * or also lays out the current tab's rows, and then may clear the club's mission alarm. A reward
 * is asked for in OnClickReward and confirmed in OnSuccessReward, which sets
 * m_bJustPropertyChanged so that the list that follows updates the rows in place instead of
 * rebuilding them.
 */
#include "lobby/missions/KZPPanelMission.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/missions/KZPCtrlItemMission.h"
#include "net/KZPWebServer.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

using eTab = KZPPanelMission::eTab;

// The id alone decides the tab: up to 999 is daily, 1000 to 99999 an achievement, and 100000
// onward the tutorial.
constexpr int kLastDailyMission = 999;
constexpr int kChainLength = 1'000; ///< achievement chain k holds the ids 1000k + 1 onward
constexpr int kFirstTutorialMission = 100'000;

/// The row of a mission from the table, or null for one that the table lacks.
const sDataMission* MissionOf(int id) {
    // The table answers an unknown id with a row whose iID is 0, so that value is turned into null
    // here.
    const sDataMission& mission = KZPDataManager::inst().GetMission(id);
    return mission.iID != 0 ? &mission : nullptr;
}

/// A mission missing from the table counts as reached, so that its tab still tells of it.
int TargetOf(const sDataMission* mission) {
    // With a target of 0, a count of 0 or more passes the comparison in SetDaily and SetAchieve,
    // so the badge can show although no row is listed.
    return mission ? mission->iCount : 0;
}

} // namespace

eTab KZPPanelMission::TabOf(int missionId) {
    if (missionId <= kLastDailyMission)
        return eTab::Daily;
    return missionId < kFirstTutorialMission ? eTab::Achieve : eTab::Tutorial;
}

void KZPPanelMission::OnCreate() {
    KZPPanel::OnCreate();
    m_pfItem->Hide();
    m_eCurTab = eTab::Daily;
}

// With m_bListed false again, the alarm is left alone after the next opening until
// SetMissionListAll has run.
void KZPPanelMission::OnHide() {
    m_ctrlView->DeleteAllItem();
    m_bJustPropertyChanged = false;
    m_bListed = false;
}

void KZPPanelMission::OnUpdatePanel() {
    if (!bInitPanel())
        return;
    InitToggle();
    m_eCurTab = eTab::Daily;
    m_bJustPropertyChanged = false;
    KZPWebServer::inst().RequestMissionAllList();
}

void KZPPanelMission::RequestList(eTab tab) const {
    KZPWebServer& server = KZPWebServer::inst();
    switch (tab) {
    case eTab::Daily: return server.RequestMissionDailyList();
    case eTab::Achieve: return server.RequestMissionList();
    default: return server.RequestMissionTutorialList();
    }
}

void KZPPanelMission::SetMissionListAll(const CMissionDailyList& daily, const CMissionList& achieve,
                                        const CMissionTutorialList& tutorial) {
    // Set before the first OnSetList, so that this very pass, which works out all three badges,
    // can already clear the alarm.
    m_bListed = true;
    OnSetList(true, &daily, &achieve, &tutorial);
    // The refresh made the daily tab current, but a tab chosen since keeps its own rows.
    if (m_eCurTab == eTab::Daily)
        OnSetList(false, &daily, nullptr, nullptr);
}

void KZPPanelMission::SetMissionList(const CMissionDailyList& list) {
    // A list of a tab that is not current runs as a check. It changes that tab's badge and leaves
    // the rows and m_bJustPropertyChanged untouched for the current tab's own list.
    OnSetList(m_eCurTab != eTab::Daily, &list, nullptr, nullptr);
}

void KZPPanelMission::SetMissionList(const CMissionList& list) {
    OnSetList(m_eCurTab != eTab::Achieve, nullptr, &list, nullptr);
}

void KZPPanelMission::SetMissionList(const CMissionTutorialList& list) {
    OnSetList(m_eCurTab != eTab::Tutorial, nullptr, nullptr, &list);
}

void KZPPanelMission::OnSetList(bool bCheck, const CMissionDailyList* daily, const CMissionList* achieve,
                                const CMissionTutorialList* tutorial) {
    // Beginning to add deletes the rows there were.
    const bool rebuilds = !bCheck && !m_bJustPropertyChanged;
    // BeginAdd and EndAdd enclose the Set calls, because SetMissionData adds rows between them. A
    // refresh in place must skip both, or the rows that it looks up would be gone.
    if (rebuilds)
        m_ctrlView->BeginAdd();
    // A check runs each list that is given; otherwise a list must also belong to the current tab,
    // whose rows are being laid out.
    const auto runs = [&](const void* list, eTab tab) { return list && (bCheck || tab == m_eCurTab); };
    if (runs(daily, eTab::Daily))
        ShowBadge(eTab::Daily, SetDaily(bCheck, *daily));
    if (runs(achieve, eTab::Achieve))
        ShowBadge(eTab::Achieve, SetAchieve(bCheck, *achieve));
    if (runs(tutorial, eTab::Tutorial))
        ShowBadge(eTab::Tutorial, SetTutorial(bCheck, *tutorial));
    if (rebuilds)
        m_ctrlView->EndAdd();
    // The flag is cleared only after the rows are filled, since SetMissionData reads it to choose
    // between adding and updating. One reward therefore buys one refresh in place, and the list
    // after it rebuilds again.
    if (!bCheck) {
        // A reward taken keeps the list where it was scrolled to; a new list starts at the top.
        if (std::exchange(m_bJustPropertyChanged, false))
            m_ctrlView->RefreshAllItem();
        else
            StartRoutine(KZPGridController::ArrangeGrid(m_ctrlView));
    }
    // Until all three lists have come the badges are not known, and a tab's list alone must not clear the
    // alarm of a reward that waits in another.
    if (m_bListed &&
        std::ranges::none_of(m_tabIcon, [](const Ref<Object>& badge) { return badge->IsActive(); }))
        KZPClubManager::inst().UpdateMyAlarm(eKZPMSGClubAlarm::Mission);
}

bool KZPPanelMission::SetDaily(bool bCheck, const CMissionDailyList& list) {
    using enum eKZPMSGMissionDaily;
    bool collectable = false;
    for (const auto& row : list) {
        const sDataMission* mission = MissionOf(row->Int(ID));
        if (mission && !bCheck)
            SetMissionData(*mission, row->Int(Count), row->Int(Complete) != 0);
        // The badge is worked out for missing missions and in check runs too, so this stands
        // outside the condition above. A count of 3 against a target of 3 with Complete at 0 is
        // collectable; once Complete is set it no longer is.
        collectable = collectable || (row->Int(Count) >= TargetOf(mission) && row->Int(Complete) == 0);
    }
    return collectable;
}

// Each list row stands for a whole chain: MaxID is its last mission and CompleteID the last one
// whose reward was taken, 0 for none.
bool KZPPanelMission::SetAchieve(bool bCheck, const CMissionList& list) {
    using enum eKZPMSGMission;
    bool collectable = false;
    for (const auto& row : list) {
        const int maxId = row->Int(MaxID);
        const int completeId = row->Int(CompleteID);
        // The chain is used up, so its last mission stays listed as rewarded and adds nothing to
        // the badge.
        if (maxId == completeId) {
            if (const sDataMission* mission = MissionOf(maxId); mission && !bCheck)
                SetMissionData(*mission, row->Int(Count), true);
            continue;
        }
        // The mission to show follows the last one collected, or is the first of the chain. With
        // MaxID 2005, CompleteID 2003 gives 2004, and CompleteID 0 gives 2005 / 1000 * 1000 + 1 =
        // 2001.
        const int next = completeId != 0 ? completeId + 1 : maxId / kChainLength * kChainLength + 1;
        const sDataMission* mission = MissionOf(next);
        if (mission && !bCheck)
            SetMissionData(*mission, row->Int(Count), false);
        collectable = collectable || row->Int(Count) >= TargetOf(mission);
    }
    return collectable;
}

bool KZPPanelMission::SetTutorial(bool bCheck, const CMissionTutorialList& list) {
    using enum eKZPMSGMissionTutorial;
    bool collectable = false;
    bool anyLeft = false;
    for (const auto& row : list) {
        if (const sDataMission* mission = MissionOf(row->Int(ID))) {
            // Clear serves as the progress count here, and the badge below tests it against 1
            // rather than against the table's target.
            if (!bCheck)
                SetMissionData(*mission, row->Int(Clear), row->Int(Complete) != 0);
            anyLeft = anyLeft || row->Int(Complete) == 0;
        }
        collectable = collectable || (row->Int(Complete) == 0 && row->Int(Clear) == 1);
    }
    // The tab is enabled only while a mission known to the table is still uncollected. This runs
    // in check runs as well, so the tab follows the list even when another tab is current; an
    // empty list disables it.
    m_tabTutorial->SetEnable(anyLeft);
    return collectable;
}

void KZPPanelMission::SetMissionData(const sDataMission& data, int iCount, bool bComplete) {
    // Rows of another tab are dropped here, judged by the mission's id, whichever list brought
    // them.
    if (TabOf(data.iID) != m_eCurTab)
        return;
    if (!m_bJustPropertyChanged) {
        auto& row = m_ctrlView->Adding<KZPCtrlItemMission>(*m_pfItem, data.iID);
        row.SetData(data, iCount, bComplete);
        row.GetObject().Show();
        return;
    }
    // Rows are found by name, which is the mission's id, so a mission with no row is skipped in a
    // refresh.
    Object* row = m_ctrlView->GetListItem(data.iID);
    // The row of an achievement just collected moves on to the next mission of its chain.
    if (!row && TabOf(data.iID) == eTab::Achieve) {
        // After 2003 is collected the list brings 2004, which has no row yet. The row named 2003
        // is taken over and renamed, so that later lookups by id, such as the one in
        // OnSuccessReward, find it as 2004.
        row = m_ctrlView->GetListItem(data.iID - 1);
        if (row)
            row->SetName(std::to_string(data.iID));
    }
    if (row)
        row->Require<KZPCtrlItemMission>().SetData(data, iCount, bComplete);
}

void KZPPanelMission::ShowBadge(eTab tab, bool shown) {
    m_tabIcon[static_cast<size_t>(tab)]->Show(shown);
}

void KZPPanelMission::OnClickTab(int idx) {
    // Num is a count and not a tab, so it is refused along with what lies beyond it.
    if (idx < 0 || idx >= static_cast<int>(eTab::Num))
        return;
    m_eCurTab = static_cast<eTab>(idx);
    // The rows of the tab left are not the new tab's to refresh.
    m_bJustPropertyChanged = false;
    RequestList(m_eCurTab);
}

void KZPPanelMission::OnClickReward(int idx) {
    // Kept because the success reply is passed on without an id; OnSuccessReward finds the row by
    // this one.
    m_selectedMission = idx;
    KZPWebServer& server = KZPWebServer::inst();
    switch (TabOf(idx)) {
    case eTab::Daily: return server.RequestMissionDailyComplete(idx);
    case eTab::Achieve: return server.RequestMissionComplete(idx);
    default: return server.RequestMissionTutorialComplete(idx);
    }
}

void KZPPanelMission::OnSuccessReward(int /*iResult*/) {
    // The toast takes the reward's text from the row, so it must be read before the next list
    // moves the row on to another mission. Without such a row there is no sound or toast, but the
    // refresh is still prepared.
    if (Object* row = m_ctrlView->GetListItem(m_selectedMission)) {
        KZPAudioManager::inst().PlayAudioClip(eKZPAudioClip::Success);
        Toasts::Post(Format(KZPDataManager::GetClientMessage(kRewardToast),
                            KZPDataManager::GetString("label", m_nameKey),
                            row->Require<KZPCtrlItemMission>().m_lblReward->Text()));
    }
    m_bJustPropertyChanged = true;
}

void KZPPanelMission::OnLanguageChanged() {
    // A hidden screen needs no request, since OnUpdatePanel asks for everything anew.
    if (GetObject().IsActive())
        RequestList(m_eCurTab);
}

std::vector<KZPCtrlItemMission*> KZPPanelMission::Rows() const {
    std::vector<KZPCtrlItemMission*> rows;
    for (const auto& child : m_ctrlView->GetGridRoot().ChildList()) {
        // Hidden children and those renamed to kRemoved may still hang under the grid, and neither
        // counts as listed.
        if (child->IsActive() && child->Name() != KZPGridExtention::kRemoved)
            if (auto* row = child->Get<KZPCtrlItemMission>())
                rows.push_back(row);
    }
    return rows;
}

ENGINE_COMPONENT(KZPPanelMission, KZPPanel) {
    ENGINE_FIELDS(m_pfItem, m_ctrlView, m_tabTutorial, m_tabIcon);
    ENGINE_HANDLERS(OnClickTab, OnClickReward, OnLanguageChanged);
}

} // namespace prxm2
