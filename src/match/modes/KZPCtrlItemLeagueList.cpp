/*
 * Prepares one row of a reward list for either a league or an infinity group. Both public setters
 * go through Bind, which ties the row to its radio group and its tap message, and then SetTitle;
 * they differ in the text table they read and in the badge.
 */
#include "match/modes/KZPCtrlItemLeagueList.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "ui/GridCtrl.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCheckbox.h"

namespace prxm2 {

void KZPCtrlItemLeagueList::SetData(const sDataNimbraLeague& data, Object* panelRoot, KZPCtrl* checkRoot,
                                    int count, bool bIsMyNimbraLeague) {
    Bind(panelRoot, checkRoot, count);
    SetTitle(KZPDataManager::GetString("leaguename", data.szKeyLeagueName), bIsMyNimbraLeague);
    // The badge follows the place in the list, not the league's key: place 0 shows "league1".
    if (m_sprLeagueIcon)
        m_sprLeagueIcon->SetSprite(Format("league{0}", count + 1));
}

void KZPCtrlItemLeagueList::SetData_Infinity(const sDataInfinityReward& data, Object* panelRoot,
                                             KZPCtrl* checkRoot, int count, bool bIsMyArea) {
    Bind(panelRoot, checkRoot, count);
    SetTitle(KZPDataManager::GetString("group", data.szKeyGroupName), bIsMyArea);
    if (m_sprLeagueIcon)
        m_sprLeagueIcon->GetObject().Hide();
}

void KZPCtrlItemLeagueList::Bind(Object* panelRoot, KZPCtrl* checkRoot, int count) {
    // The reward popup reads this place back to open a row without a tap.
    m_category = count;
    auto& option = GetObject().Require<KZPCheckboxOption>();
    option.m_iID = count;
    // A null checkRoot, or one that is no GridCtrl, fails the cast and leaves the option's list
    // root unchanged.
    if (const auto* grid = dynamic_cast<const GridCtrl*>(checkRoot))
        option.m_listRoot = grid->GetGridRoot().Get<KZPCheckbox>();
    auto& message = GetObject().Require<KZPButtonMessage>();
    if (panelRoot)
        message.target = *panelRoot;
    message.functionName = "OnClickTitle";
    message.parameter = count;
    Show();
}

void KZPCtrlItemLeagueList::SetTitle(const std::string& name, bool mine) {
    if (Object* title = GetObject().FindDescendant("lblTitle"))
        title->Require<Label>().SetText(mine ? Format("[FFA800]{0}[-]", name) : name);
}

ENGINE_COMPONENT(KZPCtrlItemLeagueList, KZPCtrl) {
    ENGINE_FIELDS(m_sprLeagueIcon);
}

} // namespace prxm2
