/*
 * Builds the list of owned engrave items and sets up its tiles. FillEngraveTiles walks the club's
 * inventory rows and hands each fitting one to SetEngraveCard, which ties the tap to the caller's
 * target. A screen that moves items about can then change a tile's number through UpdateCount
 * without refilling the list.
 */
#include "growth/engrave/KZPCtrlEngraveCard.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "growth/engrave/Engraving.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

void KZPCtrlEngraveCard::SetEngraveCard(Object& target, int itemID, int itemCnt, int /*limitCnt*/,
                                        Grid* checkboxRoot) {
    m_itemID = itemID;
    m_itemCnt = itemCnt;
    m_sprIcon->SetSprite(KZPDataManager::inst().GetItemDesc(itemID).szIconName);
    m_lblTitle->SetText(KZPDataManager::GetItemString(itemID));
    UpdateCount(itemCnt);
    // The handler is given by name, so the target must have an OnClickCard that takes an item id.
    GetObject().Require<Button>().click.Add(target, "OnClickCard", itemID);
    // A tile without the option part, or a grid without a group, still works as a plain button.
    if (auto* option = GetObject().Get<KZPCheckboxOption>(); option && checkboxRoot) {
        if (auto* group = checkboxRoot->GetObject().Get<KZPCheckbox>())
            option->m_listRoot = group;
    }
}

void KZPCtrlEngraveCard::UpdateCount(int delta) {
    // The argument is the whole number to show, not a difference; m_itemCnt keeps what
    // SetEngraveCard gave it.
    m_lblCount->SetText(Format("{0}", delta));
}

void FillEngraveTiles(KZPCtrlList& list, Object& tile, Object* none, Object& target,
                      const std::function<void(int item, int count)>& added) {
    list.DeleteAllItem();
    list.BeginAdd();
    bool any = false;
    for (const auto& row : KZPClubManager::inst().m_listInven.rows) {
        const int item = row->Int(eKZPMSGInventory::InventoryItemID);
        const int count = row->Int(eKZPMSGInventory::InventoryItemCount);
        // A row with a count of 0 gets no tile and is not reported to `added`, so a caller's own
        // table must start from zero.
        if (!Engraving::IsEngraveItem(item) || count <= 0)
            continue;
        Object& shown = list.Adding(tile);
        // Named by item id, not by position, since the combine popup asks the list for a tile by
        // its item id.
        shown.SetName(std::to_string(item));
        shown.Require<KZPCtrlEngraveCard>().SetEngraveCard(
            target, item, count, row->Int(eKZPMSGInventory::InventoryItemCountLimit), list.m_grid.Get());
        if (added)
            added(item, count);
        any = true;
    }
    // Added before EndAdd, so that it belongs to the same batch as ordinary tiles would.
    if (!any && none)
        list.Adding(*none);
    list.EndAdd();
    list.RefreshAllItem();
}

ENGINE_COMPONENT(KZPCtrlEngraveCard, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblTitle, m_lblCount);
}

} // namespace prxm2
