/*
 * Drives the club editors for emblem, kits and name through their popups and checks what the
 * client then holds of the club. Open() shows a popup, Apply() confirms it and waits for the
 * answer, and ChangeClub() edits the server's database first and then has the client fetch its
 * club again.
 */
#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "growth/kit/KZPCtrlItemUniform.h"
#include "tests/support/GameTest.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;

class ClubEditorsTest : public SignedInTest {
protected:
    void Open(eCtrl popup) {
        KZPCtrlManager::inst().GetCtrl(popup).SetPopup();
        RunFor(0.5);
    }

    void Apply() {
        Tap("btnApply");
        UntilQuiet();
    }

    void ChangeClub(const std::string& assignment) {
        server.Game().Edit(
            [&](server::World& world) { world.db.RunScript("UPDATE club SET " + assignment); });
        KZPWebServer::inst().RequestMyClubInfo();
        UntilQuiet();
    }

    static std::string Club(eKZPMSGClubInfo field) { return KZPClubManager::inst().GetClubSTR(field); }
};

TEST_F(ClubEditorsTest, TheEmblemIsSavedOnlyWhenApplied) {
    Open(eCtrl::PopupEmblem);
    Tap("parts/5");
    PressKey(Key::Escape);

    Open(eCtrl::PopupEmblem);
    Tap("palette/btnTab5");
    Tap("PopupEmblem/btnTab2");
    Tap("parts/3");
    Tap("palette/btnTab9");
    Tap("PopupEmblem/btnTab3");
    Type("inpSentence", "ab.1 x");
    Apply();

    // Palette tabs count from 1 and the table from 0, so btnTab5 is palette[4]. Part 5 was dropped
    // with Escape and must not show up.
    const auto& palette = KZPColorManager::inst().m_clrTable;
    EXPECT_THAT(KZPClubManager::inst().GetEmblem(), ElementsAre("100103", Utils::ColorTo6Digits(palette[4]),
                                                                Utils::ColorTo6Digits(palette[8]), "AB.1 X"));
}

TEST_F(ClubEditorsTest, OwnedKitsComeFirstAndAWornKitChangesPlaces) {
    // 5 has bits 0 and 2 set, which matches kits 1 and 3 at the head of the list.
    ChangeClub("UniformParam = 5");
    Open(eCtrl::PopupUniform);
    std::vector<int> listed;
    for (const KZPCtrlItemUniform* tile : RequireTarget("kits").GetAllBelow<KZPCtrlItemUniform>())
        listed.push_back(tile->mUniformID);
    EXPECT_THAT(listed, ElementsAre(1, 3, 90, 91, 92));

    Tap("kits/91");
    Tap("slots/btnTab3");
    Tap("kits/3");
    EXPECT_EQ(FindTargets("kits/3/sprWorn").size(), 1u);
    EXPECT_TRUE(FindTargets("kits/92/sprWorn").empty());
    Apply();
    // Three groups of 100 + kit: 91, 90 and 3. Picking 91 for the first slot sent 90 to the
    // second, where 91 had been.
    EXPECT_EQ(Club(eKZPMSGClubInfo::Uniform), "191190103");
}

TEST_F(ClubEditorsTest, TheRenamePopupStaysOpenUntilANameIsAccepted) {
    ChangeClub("ChangeClubName = 1");
    Open(eCtrl::PopupChangeClubName);
    for (const std::string& name :
         {std::string(), std::string("Two  Blanks"), KZPDataManager::inst().m_listFilter.at(0)}) {
        Type("inpClubName", name);
        Apply();
    }
    EXPECT_EQ(server.CountCalls(eKZPMessage::ChangeClubName), 0);

    // The first name that gets as far as the server is answered with result 1, so the popup has to
    // survive it; the second Apply() sends the same name and succeeds.
    server.Spoil(eKZPMessage::ChangeClubName, InProcessServer::Fault::Result(eKZPMessage::ChangeClubName, 1));
    Type("inpClubName", "Quay United");
    Apply();
    Apply();
    EXPECT_EQ(Club(eKZPMSGClubInfo::Name), "Quay United");
    EXPECT_TRUE(FindTargets("PopupChangeClubName").empty());
}

} // namespace
} // namespace prxm2
