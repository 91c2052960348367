/*
 * Fills the three fund popups from the association tables and enables Apply only when the fund
 * covers the cost. The panel passes in level and fund; each SetPopup looks up its cost, writes the
 * labels and opens the popup. Only the adjustment keeps its numbers afterwards, because its price
 * changes with the option picked.
 */
#include "growth/association/FundPopups.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"
#include "ui/KZPPanel.h"

namespace prxm2 {
namespace {

std::string Word(std::string_view key) {
    return KZPDataManager::GetString("label", key);
}

std::string BuffWord(int buff, std::string_view suffix = "") {
    // Buff 2 with the suffix "Benefit" reads the key "assBuff2Benefit", whose text the popups use
    // as a format pattern.
    return Word(Format("assBuff{0}{1}", buff, suffix));
}

std::string LevelStep(int level) {
    return Format("[030303]Lv.[-]{0} ▶ [030303]Lv.[-]{1}", level, level + 1);
}

} // namespace

void KZPCtrlPopupAssosiationUpgrade::SetPopup(int buff, int level, int fund) {
    // Cost and benefit are those of the level to be reached: buff 3 going from 4 to 5 shows 1000 *
    // 5 = 5000.
    const int cost = AssociationRules::UpgradeCost(buff, level + 1);
    m_lblTitle->SetText(BuffWord(buff));
    m_lblLevel->SetText(LevelStep(level));
    m_lblBenefit->SetText(Format(BuffWord(buff, "Benefit"), AssociationRules::BuffBenefit(buff, level + 1)));
    m_lblCost->SetText(Format(Word("levelInfo"), cost));
    m_btnApply->SetEnabled(fund >= cost);
    OpenPopup();
}

void KZPCtrlPopupAssosiationAdjust::SetPopup(int buff, int level, int fund, int memberCount) {
    m_iBuff = buff;
    m_iFund = fund;
    // The cost of 24 hours depends on the member count, not on the buff's level.
    m_iCost = AssociationRules::AdjustCost(buff, memberCount);
    OpenPopup();
    KZPPanel::InitToggle(kToggleGroup);
    m_iChoice = 0;
    m_btnApply->SetEnabled(fund >= m_iCost);
    m_lblTitle->SetText(BuffWord(buff));
    m_lblBenefit->SetText(Format(BuffWord(buff, "Benefit"), AssociationRules::BuffBenefit(buff, level)));
    for (size_t option = 0; option < m_lblOption.size(); ++option) {
        m_lblOption[option]->SetText(Format(Word("assAdjust"), AssociationRules::kAdjustHours[option]));
        // Option 0 needs the cost once and option 1 twice, the same factor that OnClickAdjustType
        // tests.
        m_lblNeeded[option]->SetText(
            Format(Word("assNeeded"), memberCount, m_iCost * static_cast<int>(option + 1)));
    }
}

void KZPCtrlPopupAssosiationAdjust::OnClickAdjustType(int idx) {
    m_iChoice = idx;
    // 48 hours cost twice as much, so a fund that pays for 24 may not pay for them.
    m_btnApply->SetEnabled(m_iFund >= m_iCost * (idx + 1));
}

void KZPCtrlPopupAssosiationAdjust::OnClickApply() {
    // Buff 0 means SetPopup has not run yet, and Apply then does nothing.
    if (m_iBuff != 0)
        OnClickExit();
}

void KZPCtrlPopupAssosiationLevelUp::SetPopup(int level, int fund) {
    // Read from the row of the current level, unlike a buff's upgrade, whose cost stands at the
    // next one.
    const int cost = KZPDataManager::inst().GetAssociationLevel(level).iLevelUpContribution;
    m_lblLevel->SetText(LevelStep(level));
    m_lblBenefit->SetText(Word("levelBenefit"));
    m_lblCost->SetText(Format(Word("levelInfo"), cost));
    m_btnApply->SetEnabled(fund >= cost);
    OpenPopup();
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationUpgrade, KZPCtrlPopup) {
    ENGINE_FIELDS(m_lblTitle, m_lblLevel, m_lblBenefit, m_lblCost, m_btnApply);
    ENGINE_HANDLERS(OnClickApply);
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationAdjust, KZPCtrlPopup) {
    ENGINE_FIELDS(m_lblTitle, m_lblBenefit, m_lblOption, m_lblNeeded, m_btnApply);
    ENGINE_HANDLERS(OnClickAdjustType, OnClickApply);
}

ENGINE_COMPONENT(KZPCtrlPopupAssosiationLevelUp, KZPCtrlPopup) {
    ENGINE_FIELDS(m_lblLevel, m_lblBenefit, m_lblCost, m_btnApply);
    ENGINE_HANDLERS(OnClickApply);
}

} // namespace prxm2
