// The potential and combine tabs of the player popup, against the local server.

#include "club/KZPClubManager.h"
#include "club/player/KZPCtrlPopupPlayer.h"
#include "growth/combine/KZPCtrlPlayerCombine.h"
#include "growth/potential/KZPCtrlPlayerPotential.h"
#include "growth/potential/KZPCtrlPotentialTransfer.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Transfer = KZPCtrlPotentialTransfer;

// A material's ID is negative, so it can share a list with player cards. Each item has a block of
// 10000 starting with item 104: unit 42 of item 108 gives -(108 - 103) * 10000 - 42 = -50042.
// ItemOf reverses this and answers 0 outside the blocks, as for -60000, which would be item 109.
TEST(PotentialUnits, IdsTellTheirItemWithinItsRange) {
    for (const auto& [item, unit, id] :
         {std::tuple{104, 0, -10000}, {104, 9999, -19999}, {105, 0, -20000}, {108, 42, -50042}}) {
        EXPECT_EQ(Transfer::UnitID(item, unit), id);
        EXPECT_EQ(Transfer::ItemOf(id), item);
    }
    EXPECT_EQ(Transfer::ItemOf(1001), 0) << "a player card";
    EXPECT_EQ(Transfer::ItemOf(-60000), 0) << "past the last item";
}

TEST(CombineBands, AGradeTakesOnlyItsBand) {
    // Grades 1 and 2 form one band, 3 and 4 the next, and 5 stands alone, so neighbours such as 2
    // and 3 do not match although they differ by one.
    for (const auto& [target, grade, same] :
         {std::tuple{1, 2, true}, {2, 3, false}, {3, 4, true}, {4, 5, false}, {5, 5, true}, {5, 4, false}})
        EXPECT_EQ(KZPCtrlPlayerCombine::IsSameBand(target, grade), same) << target << " " << grade;
}

class PotentialTab : public SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        // Three units of item 107 go to the club before the popup opens, so the tab has materials
        // to list from the start.
        Sql("INSERT OR REPLACE INTO inventory (club, item, amount) SELECT ID, 107, 3 FROM club");
        TapWhenReady("btnPlayers");
        UntilShown("PopupPlayer/frame");
        UntilQuiet();
        Tap("btnPoten");
        Frames(2);
    }

    // The script changes the server's tables alone. The client keeps its own inventory and club
    // data, so both are asked for again and awaited before a test looks at the screen.
    void Sql(const std::string& script) {
        server.Game().Edit([&](server::World& world) { world.db.RunScript(script); });
        KZPWebServer::inst().RequestInventoryItemList(0);
        KZPWebServer::inst().RequestMyClubData();
        RunFor(0.5);
        UntilQuiet();
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    // The tab must be open already: front() on an empty list of targets is undefined.
    static Transfer& Feeding() { return *FindTargets("transfer").front()->Get<Transfer>(); }
};

TEST_F(PotentialTab, ChosenMaterialsAddTheirExpAndOnePressFeedsThemOnce) {
    Tap("btnMenu2");
    RunFor(0.2);
    Transfer& feeding = Feeding();
    EXPECT_FALSE(IsShown("PopupPlayerList")) << "the material list takes the card list's place";

    // Three units of item 107 are listed, each a row of its own.
    for (int unit = 0; unit < 3; ++unit)
        EXPECT_NE(feeding.m_ctrlView->GetListItem(Transfer::UnitID(107, unit)), nullptr);
    // The total is compared with its starting value, so the test holds for whatever EXP the card
    // has. Two units add 100.
    const int before = feeding.m_changedEXP;
    for (int unit = 0; unit < 2; ++unit)
        feeding.AddConsumPlayer(*feeding.m_ctrlView->GetListItem(Transfer::UnitID(107, unit)));
    EXPECT_EQ(feeding.m_changedEXP, before + 100);
    feeding.AddConsumPlayer(*feeding.m_ctrlView->GetListItem(Transfer::UnitID(107, 1)));
    EXPECT_EQ(feeding.m_mapSelected.size(), 1u) << "a chosen unit chosen again leaves";

    // The slowed answer leaves time for more presses. They fall at about 0, 0.6 and 1.2 seconds,
    // and the server must still count one request.
    server.Spoil(eKZPMessage::PotentialExp, InProcessServer::Fault::Slow(1));
    feeding.OnClickPotenTrans();
    RunFor(0.6);
    feeding.OnClickPotenTrans();
    RunFor(0.6);
    feeding.OnClickPotenTrans();
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::PotentialExp), 1);
}

TEST_F(PotentialTab, AtTheTopLevelTheGaugeIsFullAndNothingIsTaken) {
    // With no WHERE clause this raises every player, so it does not matter which card the popup
    // shows.
    Sql("UPDATE player SET PotentialExp = 99999");
    Tap("btnMenu2");
    RunFor(0.5);
    Transfer& feeding = Feeding();
    EXPECT_FLOAT_EQ(feeding.m_sprExpGage->fillAmount, 1.f);
    // The unit is listed but must not enter the selection, since a card at the top level has no
    // use for more EXP.
    feeding.AddConsumPlayer(*feeding.m_ctrlView->GetListItem(Transfer::UnitID(107, 0)));
    EXPECT_TRUE(feeding.m_mapSelected.empty());
}

} // namespace
} // namespace prxm2
