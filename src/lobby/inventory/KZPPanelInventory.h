#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlInvenSlot;

/// The items that the club holds, on a board of fixed places, with the selected one described beside it.
/// Ten pieces of an item combine into the whole item, and engravings open their own combine popup.
class KZPPanelInventory : public KZPPanel {
public:
    static constexpr int kPiecesPerItem = 10;
    static constexpr int kEngravingPiece = 131; ///< its pieces make an engraving of any group
    static constexpr int kFirstEngraving = 132;
    static constexpr int kLastEngraving = 146;
    static constexpr int kOnlyCount = 9999; ///< a limit that is not shown

    Ref<KZPCtrlInvenSlot> m_ctrlSlot;
    Ref<Object> m_prefItem;
    Ref<Object> m_trmEmpty; ///< stands over the board while the club holds nothing
    Ref<Object> m_contents;
    Ref<Object> m_trmNoSelection; ///< stands in the details' place while no item is selected
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblName;
    Ref<Label> m_lblCountInfo;
    Ref<Label> m_lblDesc;
    Ref<Label> m_lblDesc2;
    Ref<Label> m_lblCount;
    Ref<Button> m_btnUnion;
    Ref<Button> m_btnUnionAll;
    Ref<Button> m_btnCombine;

    int m_iCurSlotIndex = 0;
    int m_iSelectedItemID = 0; ///< the selected item when it is a piece
    int m_iCombineEnableCnt = 0;

    void OnCreate() override;
    void OnUpdatePanel() override;

    void OnClickSlotItem(int index);
    void OnClickUnion();
    void OnClickUnionAll();
    void OnClickCombine();

    /// The server has made `count` whole items of those pieces.
    static void OnPieceCombined(int pieceID, int count);

    /// How many whole items the combine in flight asked for.
    static int& PendingCombine();

    /// The name of the item that ten of these pieces make, in the item colour.
    static std::string WholeItemName(int pieceID);

private:
    void FillBoard();
    void ClearDetails();
    void ShowPieceDetails(int itemID, int count);
    void RequestUnion(int count);
    Routine UpdataSelected();
};

} // namespace prxm2
