/*
 * Fills the board from the club's item list and describes the selected place beside it. Each panel
 * update rebuilds the tiles and, at the end of the frame, selects again through OnClickSlotItem.
 * That selection sets the piece id and the possible number of combines, which RequestUnion checks
 * before it sends. The requested count then waits in PendingCombine until the reply takes it for
 * the toast or a refusal clears it.
 */
#include "lobby/inventory/KZPPanelInventory.h"

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/inventory/KZPCtrlInvenItem.h"
#include "lobby/inventory/KZPCtrlInvenSlot.h"
#include "lobby/inventory/KZPCtrlInvenSlotItem.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

bool IsEngraving(int itemID) {
    return itemID >= KZPPanelInventory::kFirstEngraving && itemID <= KZPPanelInventory::kLastEngraving;
}

/// An item's name up to its first "(", which holds what is left out in a short line.
std::string ShortName(int itemID) {
    std::string name = KZPDataManager::GetString("item", KZPDataManager::inst().GetItemDesc(itemID).keyName);
    // A name such as "Card (Gold)" is cut to "Card " here, and the loop below trims it to "Card".
    if (const size_t bracket = name.find('('); bracket != std::string::npos)
        name.erase(bracket);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

} // namespace

std::string KZPPanelInventory::WholeItemName(int pieceID) {
    // The next id names the whole item, so piece 40 would give the name of item 41. The engraving
    // piece needs a label instead, since 132 is just one of the engravings it can make.
    const std::string name = pieceID == kEngravingPiece ? KZPDataManager::GetString("label", "engravedCard")
                                                        : ShortName(pieceID + 1);
    return KZPColorManager::inst().SetColor(eCLR::item, name);
}

int& KZPPanelInventory::PendingCombine() {
    // The count lives outside the panel object, so a reply can read it without having the panel at
    // hand.
    static int count = 0;
    return count;
}

void KZPPanelInventory::OnPieceCombined(int pieceID, int count) {
    // The toast names the item of the next id, also where the details name what the pieces really make.
    const std::string name = KZPColorManager::inst().SetColor(eCLR::item, ShortName(pieceID + 1));
    if (count > 0)
        Toasts::Post(Format(KZPDataManager::GetClientMessage("gainItem"), name, count));
}

void KZPPanelInventory::OnCreate() {
    KZPPanel::OnCreate();
    // This tile is only the template for FillBoard, which shows each clone itself.
    m_prefItem->Hide();
}

void KZPPanelInventory::OnUpdatePanel() {
    FillBoard();
    if (bInitPanel()) {
        KZPGridController::ArrangeGrid(m_ctrlSlot->m_grid, true);
        m_ctrlSlot->InitSelected();
    }
    // Both calls use the same name, so an update that comes before the earlier routine has run
    // replaces it and the selection is made on the latest board.
    StopRoutines("UpdataSelected");
    StartRoutine(UpdataSelected(), "UpdataSelected");
}

// Items beyond the last place are not shown, and the count tells how many places are taken.
void KZPPanelInventory::FillBoard() {
    using enum eKZPMSGInventory;
    // The old tiles must go before the places are refilled, because GetAttached returns the first
    // item it finds in a place.
    m_ctrlSlot->DeleteAllItem();
    int placed = 0;
    for (const auto& row : KZPClubManager::inst().m_listInven) {
        const int count = row->Int(InventoryItemCount);
        // Empty rows take no place, so the tiles leave no gaps: counts of 5, 0 and 2 fill places 0
        // and 1.
        if (count <= 0)
            continue;
        KZPCtrlInvenSlotItem* slot = m_ctrlSlot->GetListItem(placed);
        if (!slot)
            break;
        Object& item = slot->m_trmAttach->AddClone(*m_prefItem);
        // The counter is both the next free position and, after the loop, the number of places
        // taken.
        m_ctrlSlot->Attach(item, placed++);
        const int itemID = row->Int(InventoryItemID);
        item.SetName(std::to_string(itemID));
        item.Show();
        item.Require<KZPCtrlInvenItem>().SetInvenData(itemID, count, row->Int(InventoryItemCountLimit));
    }
    m_lblCount->SetText(Format("{0}/{1}", placed, m_ctrlSlot->SlotCount()));
    m_trmEmpty->Show(placed == 0);
}

// Keeps the selected position, not the item. If that place is empty after the refill, the
// selection falls back to place 0.
Routine KZPPanelInventory::UpdataSelected() {
    co_await EndOfFrame();
    const KZPCtrlInvenSlotItem* slot = m_ctrlSlot->GetListItem(m_iCurSlotIndex);
    OnClickSlotItem(slot && slot->GetAttached() ? m_iCurSlotIndex : 0);
}

void KZPPanelInventory::ClearDetails() {
    // With id 0 RequestUnion sends nothing, so an item that is no piece cannot combine the piece
    // selected before it.
    m_iSelectedItemID = 0;
    m_iCombineEnableCnt = 0;
    for (const Ref<Label>& label : {m_lblName, m_lblCountInfo, m_lblDesc, m_lblDesc2})
        label->SetText("");
    m_btnUnion->Hide();
    m_btnUnionAll->Hide();
    m_btnCombine->Hide();
}

void KZPPanelInventory::OnClickSlotItem(int index) {
    ClearDetails();
    m_iCurSlotIndex = index;
    const KZPCtrlInvenSlotItem* slot = m_ctrlSlot->GetListItem(index);
    const KZPCtrlInvenItem* item = slot ? slot->GetAttached() : nullptr;
    m_contents->Show(item != nullptr);
    m_trmNoSelection->Show(item == nullptr);
    if (!item)
        return m_ctrlSlot->InitSelected();
    m_ctrlSlot->SetSelected(index);

    const sDataItemDesc& desc = KZPDataManager::inst().GetItemDesc(item->m_itemID);
    m_sprIcon->SetSprite(desc.szIconName);
    // A count of 12 reads "12 / 50" with a limit of 50, and just "12" with kOnlyCount.
    m_lblCountInfo->SetText(item->m_limitMax == kOnlyCount
                                ? Format("{0}", item->m_itemCount)
                                : Format("{0} / {1}", item->m_itemCount, item->m_limitMax));
    m_lblName->SetText(KZPDataManager::GetItemString(desc.keyName));
    m_lblDesc->SetText(KZPDataManager::GetString("itemDesc1", desc.keyDesc1));
    // Pieces get the two union buttons and engravings the combine button. Other items keep all
    // three hidden, as ClearDetails left them.
    if (desc.isSeperatly) {
        ShowPieceDetails(item->m_itemID, item->m_itemCount);
    } else if (IsEngraving(item->m_itemID)) {
        m_lblDesc2->SetText(KZPDataManager::GetString("label", "engraveCombineDesc"));
        m_btnCombine->Show();
    }
}

void KZPPanelInventory::ShowPieceDetails(int itemID, int count) {
    m_iSelectedItemID = itemID;
    // Whole division drops the rest: 37 pieces make 3 items, and 9 make 0, which leaves the
    // buttons visible but disabled.
    m_iCombineEnableCnt = count / kPiecesPerItem;
    const std::string whole =
        itemID == kEngravingPiece
            ? KZPColorManager::inst().SetColor(eCLR::item, KZPDataManager::GetString("label", "engravedCard"))
            : KZPDataManager::GetItemString(KZPDataManager::inst().GetItemDesc(itemID + 1).keyName);
    m_lblDesc2->SetText(
        Format(KZPDataManager::GetString("label", "pieceCombine"), m_iCombineEnableCnt, whole));
    for (const Ref<Button>& button : {m_btnUnion, m_btnUnionAll}) {
        button->Show();
        button->SetEnabled(m_iCombineEnableCnt > 0);
    }
}

// Nothing is sent when the pieces make nothing, and the gain is told once the server has made it.
void KZPPanelInventory::RequestUnion(int count) {
    // Both union buttons pass through this check. With 37 pieces selected, counts 1 to 3 go
    // through, while 0 and 4 do not.
    if (m_iSelectedItemID == 0 || count <= 0 || count > m_iCombineEnableCnt)
        return;
    // Stored before the request goes out, so that the count is in place whenever the reply comes.
    PendingCombine() = count;
    KZPWebServer::inst().RequestInventoryPieceCombine(m_iSelectedItemID, count);
}

void KZPPanelInventory::OnClickUnion() {
    RequestUnion(1);
}

void KZPPanelInventory::OnClickUnionAll() {
    RequestUnion(m_iCombineEnableCnt);
}

void KZPPanelInventory::OnClickCombine() {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupEngreveCombine).SetPopup();
}

ENGINE_COMPONENT(KZPPanelInventory, KZPPanel) {
    ENGINE_FIELDS(m_ctrlSlot, m_prefItem, m_trmEmpty, m_contents, m_trmNoSelection, m_sprIcon, m_lblName,
                  m_lblCountInfo, m_lblDesc, m_lblDesc2, m_lblCount, m_btnUnion, m_btnUnionAll, m_btnCombine);
    ENGINE_HANDLERS(OnClickSlotItem, OnClickUnion, OnClickUnionAll, OnClickCombine);
}

} // namespace prxm2
