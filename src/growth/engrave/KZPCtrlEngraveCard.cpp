#include "growth/engrave/KZPCtrlEngraveCard.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "ui/KZPCheckbox.h"

namespace prxm2 {

void KZPCtrlEngraveCard::SetEngraveCard(Object& target, int itemID, int itemCnt, int /*limitCnt*/,
                                        Grid* checkboxRoot) {
    m_itemID = itemID;
    m_itemCnt = itemCnt;
    m_sprIcon->SetSprite(KZPDataManager::inst().GetItemDesc(itemID).szIconName);
    m_lblTitle->SetText(KZPDataManager::GetItemString(itemID));
    UpdateCount(itemCnt);
    GetObject().Require<Button>().click.Add(target, "OnClickCard", itemID);
    if (auto* option = GetObject().Get<KZPCheckboxOption>(); option && checkboxRoot) {
        if (auto* group = checkboxRoot->GetObject().Get<KZPCheckbox>())
            option->m_listRoot = group;
    }
}

void KZPCtrlEngraveCard::UpdateCount(int delta) {
    m_lblCount->SetText(Format("{0}", delta));
}

ENGINE_COMPONENT(KZPCtrlEngraveCard, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblTitle, m_lblCount);
}

} // namespace prxm2
