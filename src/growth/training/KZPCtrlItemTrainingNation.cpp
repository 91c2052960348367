/*
 * Fills one entry of the camp chooser from a training row, with bGK passed on to pick the groups
 * that are named.
 */
#include "growth/training/KZPCtrlItemTrainingNation.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/training/TrainingCamp.h"

namespace prxm2 {

void KZPCtrlItemTrainingNation::SetData(bool bGK, const sDataTraining& data) {
    m_sprNation->SetSprite(Format("flag2_{0}", data.iNation));
    m_lblNation->SetText(KZPDataManager::GetString("nation", data.iNation));
    // The bracketed codes colour only the arrow: red up for the group that gains, blue down for
    // the one that loses, and [-] ends the colour.
    m_lblAdven->SetText(Format("{0}[FF3333]▲[-]", GroupName(ShownGroup(data.iAdven, bGK))));
    m_lblPanal->SetText(Format("[3333FF]▼[-]{0}", GroupName(ShownGroup(data.iPanal, bGK))));
    m_lblPeriod->SetText(Format("{0}{1}", data.iPerid, KZPDataManager::GetString("time", "hour")));
    m_lblPrice->SetText(Format("{0} SP", data.iPrice));
}

ENGINE_COMPONENT(KZPCtrlItemTrainingNation, KZPCtrl) {
    ENGINE_FIELDS(m_sprNation, m_lblNation, m_lblAdven, m_lblPanal, m_lblPeriod, m_lblPrice);
}

} // namespace prxm2
