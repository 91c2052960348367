/*
 * Draws one buff row: the learn button while the level is 0, the level badge, benefit and further
 * buttons once it is learnt, and a clock while its adjustment runs. The buttons carry the buff
 * number so that a click tells the panel which row it came from, and the panel reads m_iLevel back
 * when it opens the upgrade or adjust popup.
 */
#include "growth/association/KZPCtrlItemAssosiationBuff.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/association/AssociationRules.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {
namespace {

void Carry(Button& button, int buff) {
    if (auto* message = button.GetObject().Get<KZPButtonMessage>())
        message->parameter = buff;
}

} // namespace

void KZPCtrlItemAssosiationBuff::SetData(int buff, int level, int time, bool isManager) {
    m_iBuff = buff;
    m_iLevel = level;
    for (Button* button : {&*m_btnLearn, &*m_btnUpgrade, &*m_btnAdjust})
        Carry(*button, buff);
    // Other members see the buttons but cannot press them; adjusting also waits until the last
    // adjustment has run out.
    m_btnLearn->SetEnabled(isManager);
    m_btnUpgrade->SetEnabled(isManager);
    m_btnAdjust->SetEnabled(isManager && time == 0);

    m_sprIcon->SetSprite(Format("buff_asso{0}", buff));
    m_lblName->SetText(KZPDataManager::GetString("label", Format("assBuff{0}", buff)));
    const bool learnt = level > 0;
    m_btnLearn->GetObject().Show(!learnt);
    m_btnUpgrade->GetObject().Show(learnt);
    m_btnAdjust->GetObject().Show(learnt);
    // An empty level or time would leave its badge or clock behind.
    m_lblLevel->GetObject().Show(learnt);
    m_lblTime->GetObject().Show(time > 0);
    if (learnt) {
        m_lblLevel->SetText(Format("[030303]Lv.[-]{0}", level));
        m_lblDesc->SetText(Format(KZPDataManager::GetString("label", Format("assBuff{0}Benefit", buff)),
                                  AssociationRules::BuffBenefit(buff, level)));
    } else {
        m_lblLevel->SetText("");
        m_lblDesc->SetText(KZPDataManager::GetString("label", Format("assBuff{0}Desc", buff)));
    }
    if (time > 0) {
        // Shows one second less than is left: 61 seconds are written as the string for 60.
        m_lblTime->SetText(KZPGlobal::TimeString(std::max(0, time - 1)));
        // Must follow the Show above, which would bring the button back for a learnt buff.
        m_btnAdjust->GetObject().Hide();
    } else {
        m_lblTime->SetText("");
    }
}

ENGINE_COMPONENT(KZPCtrlItemAssosiationBuff, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblName, m_lblLevel, m_lblDesc, m_lblTime, m_btnLearn, m_btnUpgrade,
                  m_btnAdjust);
}

} // namespace prxm2
