/*
 * Fills one mission row from its two flags, met and collected, and gives the reward button the
 * mission index to send. Index 5 takes the bonus path instead, where the title is built from an
 * item name and the tab number and the button is hidden.
 */
#include "match/arcade/KZPCtrlItemMatchArcadeMission.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr int kBonusItem = 103;
constexpr Color kCollected{0.5f, 0.5f, 0.5f, 1};

} // namespace

void KZPCtrlItemMatchArcadeMission::SetMissionData(int curTab, int eMission, bool bEnable, bool bComplete) {
    const KZPDataManager& data = KZPDataManager::inst();
    Object& button = m_btnReward->GetObject();
    if (eMission == kAllCollected) {
        // The tab counts from zero and is shown from one, so curTab 0 puts a 1 after the item's
        // name.
        const std::string bonus = Format(
            "{0} {1}", KZPDataManager::GetString("item", data.GetItemDesc(kBonusItem).keyName), curTab + 1);
        m_lblTitle->SetText(Format(KZPDataManager::GetString("arcademission", kAllCollected), bonus));
        button.Hide();
    } else {
        m_lblTitle->SetText(
            KZPDataManager::GetString("arcademission", data.m_mapArcadeMission.Get(eMission).iID));
        button.Require<Button>().SetEnabled(bEnable);
        button.Show(!bComplete);
    }
    m_trmCheck->Show(bComplete);
    m_trmFocus->Show(bEnable && !bComplete);
    m_btnReward->parameter = eMission;
    m_lblTitle->color = bComplete ? kCollected : kWhite;
}

ENGINE_COMPONENT(KZPCtrlItemMatchArcadeMission, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_trmCheck, m_trmFocus, m_btnReward);
}

} // namespace prxm2
