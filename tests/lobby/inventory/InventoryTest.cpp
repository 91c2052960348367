/*
 * Sets up a club's stock on the in-process server, loads it into the client and works the
 * inventory screen by taps and direct calls. Give changes only the server's rows, so it has to
 * come before Open, which fetches the list and shows the screen; Select then picks the place whose
 * details the checks read. Combining pieces runs the whole way through a server call and back to
 * the count on screen.
 */
#include "standins/server/features/Inventory.h"
#include "club/KZPClubManager.h"
#include "lobby/inventory/KZPCtrlInvenItem.h"
#include "lobby/inventory/KZPCtrlInvenSlot.h"
#include "lobby/inventory/KZPCtrlInvenSlotItem.h"
#include "lobby/inventory/KZPPanelInventory.h"
#include "tests/support/GameTest.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using enum eKZPMessage;

constexpr int kResetPiece = 101;
constexpr int kDCardPiece = 1001;

class Inventory : public SignedInTest {
protected:
    static KZPPanelInventory& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelInventory>(eKZPPanel::Inventory);
    }

    // The old row is deleted first, so the club ends up with exactly this count and not with the
    // count added to what it had.
    void Give(int itemId, int count) {
        server.Game().Edit([&](server::World& world) {
            const int club = KZPClubManager::inst().GetClubID();
            world.db.Run("DELETE FROM inventory WHERE club = ? AND item = ?", {club, itemId});
            server::AddItem(world, club, itemId, count);
        });
    }

    // The list is requested and awaited before the panel is shown, so that the screen fills from
    // the new stock.
    void Open() {
        KZPWebServer::inst().RequestInventoryItemList(0);
        UntilQuiet();
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Inventory);
        UntilShown("Inventory");
        RunFor(0.3);
    }

    /// Selects the place that holds the item.
    void Select(int itemId) {
        // Places without an item have nothing attached and are passed over. The index of the place
        // is also its name in the tap target.
        for (int slot = 0; slot < Screen().m_ctrlSlot->SlotCount(); ++slot) {
            const KZPCtrlInvenSlotItem* place = Screen().m_ctrlSlot->GetListItem(slot);
            if (place->GetAttached() && place->GetAttached()->m_itemID == itemId) {
                Tap(Format("Inventory/slots/{0}", slot));
                return RunFor(0.1);
            }
        }
        // Failing here names the cause; going on would check the details of whatever was selected
        // before.
        throw DataError("the item has no place");
    }

    static bool Says(const std::string& text) { return !FindTargets(Format("\"{0}\"", text)).empty(); }
    static std::string Text(const Ref<Label>& label) { return label->Text(); }
};

TEST_F(Inventory, PiecesTellHowManyWholeItemsTheyMakeAndCombineOnlyWhenTheyMakeOne) {
    Give(kDCardPiece, 25);
    Give(kResetPiece, 9);
    Open();
    Select(kDCardPiece);
    // 25 / 10 gives 2 whole cards, with 5 pieces left over.
    EXPECT_EQ(Screen().m_iCombineEnableCnt, 2);
    EXPECT_TRUE(Says("Ten pieces make one D Player Card. You can make 2 now."));
    EXPECT_EQ(Text(Screen().m_lblCountInfo), "25") << "a limit of 9999 is not shown";

    Select(kResetPiece);
    EXPECT_FALSE(Screen().m_btnUnionAll->IsEnabled());
    // The handlers are called directly because the button is disabled, so they have to refuse nine
    // pieces by themselves.
    const int combines = server.CountCalls(InventoryPieceCombine);
    Screen().OnClickUnion();
    Screen().OnClickUnionAll();
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(InventoryPieceCombine), combines)
        << "nine pieces make nothing, so nothing is sent";

    Select(kDCardPiece);
    // The fault is spent on one call: the first tap is refused with result 2, and the same tap
    // below goes through.
    server.Spoil(InventoryPieceCombine, InProcessServer::Fault::Result(InventoryPieceCombine, 2));
    Tap("Inventory/btnUnionAll");
    UntilQuiet();
    EXPECT_FALSE(Says("You got D Player Card x2.")) << "a refusal gains nothing";

    Tap("Inventory/btnUnionAll");
    EXPECT_TRUE(RunUntil([] { return Says("You got D Player Card x2."); }, 10));
    UntilQuiet();
    RunFor(0.2);
    // 25 - 2 x 10 = 5 pieces remain.
    EXPECT_EQ(Text(Screen().m_lblCountInfo), "5");
}

TEST_F(Inventory, ALimitOtherThan9999IsShownBesideTheCount) {
    Open();
    CInventoryList list = KZPClubManager::inst().m_listInven;
    list.rows.front()->Set(eKZPMSGInventory::InventoryItemCountLimit, 50);
    KZPClubManager::inst().SetInvenInfo(list);
    Screen().OnUpdatePanel();
    RunFor(0.1);
    Tap("Inventory/slots/0");
    EXPECT_EQ(Text(Screen().m_lblCountInfo),
              Format("{0} / 50", list.rows.front()->Int(eKZPMSGInventory::InventoryItemCount)));
}

// The board is refilled in the frame of the refresh, and the selection falls back to the first place once
// its item is used up.
TEST_F(Inventory, TheBoardRefillsAtOnceAndTheSelectionFallsBackWhenItsItemIsGone) {
    Give(kDCardPiece, 10);
    Open();
    Select(kDCardPiece);
    const int index = Screen().m_iCurSlotIndex;
    const int items = static_cast<int>(KZPClubManager::inst().m_listInven.rows.size());
    Screen().OnUpdatePanel();
    // No frame runs between the refresh and this count, so old items that were only marked for
    // removal would still be counted on top of the new ones.
    int attached = 0;
    for (int slot = 0; slot < Screen().m_ctrlSlot->SlotCount(); ++slot)
        attached += Screen().m_ctrlSlot->GetListItem(slot)->m_trmAttach->ChildCount();
    EXPECT_EQ(attached, items) << "the old items are gone at once";

    // The pieces were the last item, so their place empties.
    Tap("Inventory/btnUnionAll");
    UntilQuiet();
    RunFor(0.2);
    // The pieces must not have been in place 0, or the fallback to 0 would prove nothing.
    EXPECT_NE(index, 0);
    EXPECT_FALSE(Screen().m_ctrlSlot->GetListItem(index)->GetAttached());
    EXPECT_EQ(Screen().m_iCurSlotIndex, 0);
    EXPECT_TRUE(Screen().m_contents->IsActive());
}

} // namespace
} // namespace prxm2
