// Engravings on the player's detail page, and the engraving combine, against the local server.

#include "core/KZPColorManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "growth/engrave/KZPCtrlPopupEngraveCombine.h"
#include "tests/growth/GrowthSlots.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using testing::HasSubstr;

// Drives the real screens by taps. Replies come from the local server, except where a test
// replaces one.
class Engrave : public GrowthSlotsTest {
protected:
    // The tile is brought into view first, since a tap needs it on screen.
    void Pick(int item) {
        const std::string tile = Format("PopupEngreveCombine/engraveItems/{0}", item);
        Reveal(tile);
        Tap(tile);
    }

    static bool IsEnabled(std::string_view target) {
        return RequireTarget(target).Require<Button>().IsEnabled();
    }
};

// The same button is read before and after an item is picked: it starts disabled with nothing
// chosen, and the pick enables it only if the item suits the position.
TEST_F(Engrave, OnlyItemsThatSuitThePositionCanBeMounted) {
    for (const int item : {136, 138, 141, 143})
        SetItems(item, 2);
    const struct {
        eKZPPosition position;
        int item;
        bool canMount;
    } cases[] = {
        {eKZPPosition::GK, 143, false}, // defence
        {eKZPPosition::GK, 136, true},  // goalkeeping
        {eKZPPosition::DF, 141, false},
        {eKZPPosition::DF, 138, true},
    };
    for (const auto& [position, item, canMount] : cases) {
        ShowReserve(position);
        Tap("engraveSlots/0/sprAdd");
        EXPECT_FALSE(IsEnabled("engraveDesc/btnMount"));
        Reveal(Format("engraveItems/{0}", item));
        Tap(Format("engraveItems/{0}", item));
        EXPECT_EQ(IsEnabled("engraveDesc/btnMount"), canMount) << item;
    }
    // Two were owned at the start, and picking one without mounting it leaves the count at two.
    EXPECT_EQ(Text("engraveItems/138/lblCount"), "2");
}

TEST_F(Engrave, AMountShowsTheSlotItWentInto) {
    SetItems(138, 1);
    ShowReserve();
    // Starts from the third slot, so a mount that simply took the first free slot would fail here.
    Tap("engraveSlots/2/sprAdd");
    Reveal("engraveItems/138");
    Tap("engraveItems/138");
    Tap("engraveDesc/btnMount");
    UntilQuiet();
    EXPECT_TRUE(IsShown("engraveSlots/2/sprIcon"));
    EXPECT_TRUE(IsShown("engraveDesc/btnRelease"));
    EXPECT_FALSE(IsShown("engraveDesc/btnMount"));
}

TEST_F(Engrave, AKeepersDefenceEngravingShowsAsGoalkeepingAndItsReleasePrice) {
    const int id = ShowReserve(eKZPPosition::GK);
    // The columns count from 1 and the slots on screen from 0, so EngraveStats2 and EngraveValue2
    // show up in engraveSlots/1.
    Sql("UPDATE player SET EngraveStats2 = 2, EngraveValue2 = 3 WHERE ID = {0}", id);
    const Sprite& gauge = RequireTarget("engraveSlots/1/sprGage").Require<Sprite>();
    EXPECT_FLOAT_EQ(gauge.fillAmount, 1);
    // Stat 2 is stored, but for a keeper the gauge takes the goalkeeping colour at index 5, in
    // line with the text checked below.
    EXPECT_EQ(gauge.color, KZPColorManager::inst().m_clrStat.at(5));

    Tap("engraveSlots/1/sprIcon");
    EXPECT_EQ(Text("engraveDesc/lblName"), "Engraving");
    EXPECT_THAT(Text("engraveDesc/lblContent1"), HasSubstr("Goalkeeping"));
    EXPECT_EQ(Text("engraveDesc/lblContent2"), "100 GP");
    EXPECT_FALSE(IsShown("engraveDesc/btnMount"));

    Tap("engraveDesc/btnRelease");
    // The release button opens a box that names the price, so nothing is released by this tap.
    EXPECT_THAT(Text("PopupMsg/lblContent"), HasSubstr("100 GP"));
}

TEST_F(Engrave, TheCombineTakesThreeOfOneGradeWhicheverSlotsAreFilled) {
    SetItems(137, 2); // grade 2
    SetItems(138, 1); // grade 2
    SetItems(142, 1); // grade 3
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupEngreveCombine).SetPopup();
    Frames(2);
    auto& popup = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupEngraveCombine>(eCtrl::PopupEngreveCombine);

    // The third tap finds no unit left, so the third slot stays at 0.
    for (int tap = 0; tap < 3; ++tap)
        Pick(137);
    EXPECT_EQ(popup.m_slotItemID, (std::array{137, 137, 0})) << "only two units are there";
    EXPECT_EQ(Text("engraveItems/137/lblCount"), "0");

    // With the first slot given back, the second still holds a grade-2 item.
    Tap("inputs/0");
    EXPECT_EQ(Text("engraveItems/137/lblCount"), "1");
    // Slot 0 is empty by now, so the grade has to be compared with the item in slot 1. A check
    // that looked at the first slot alone would let this grade 3 item in.
    Pick(142);
    EXPECT_TRUE(IsShown("\"Only engravings of one grade can be combined.\""));
    EXPECT_EQ(popup.m_slotItemID, (std::array{0, 137, 0}));
    EXPECT_FALSE(IsEnabled("PopupEngreveCombine/btnCombine"));

    // Picks go to the first empty slot: 138 fills slot 0 and 137 then takes slot 2. They are
    // different items, but both are grade 2, so the combine is allowed.
    Pick(138);
    Pick(137);
    EXPECT_EQ(popup.m_slotItemID, (std::array{138, 137, 137}));
    ASSERT_TRUE(IsEnabled("PopupEngreveCombine/btnCombine"));

    // The server makes a technique engraving of value 2.
    server.Spoil(eKZPMessage::InventoryCombine,
                 InProcessServer::Fault::Reply(R"({"Message":75000000,"ResultNumber":0,"Param":23})"));
    Tap("PopupEngreveCombine/btnCombine");
    UntilQuiet();
    EXPECT_EQ(Text("result/lblTitle"), "Engraving (Technique +2)");
    EXPECT_TRUE(IsShown("result/sprIcon"));

    // A server value out of range shows nothing rather than a wrong item.
    popup.OnEngraveCombineResult(7, 4);
    // A valid result was on show a moment ago, so the icon and title must be cleared, not merely
    // left unset.
    EXPECT_FALSE(IsShown("result/sprIcon"));
    EXPECT_EQ(Text("result/lblTitle"), "");
}

} // namespace
} // namespace prxm2
