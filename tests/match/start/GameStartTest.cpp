/*
 * Drives the confirm popup shown before a match with simulated taps and keys, and checks its
 * texts, its icons and the answer it gives. The fixture signs in a new club and passes a listener
 * object as the receiver, in the place of a mode screen. Each test opens the popup through the
 * fixture, acts on it, lets some frames run and then reads the popup, the listener or the club.
 * The answer comes back as text made of the choice and the number given at opening.
 */
#include "club/KZPClubManager.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "engine/base/Strings.h"
#include "engine/input/InputEvent.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "tests/ui/Listener.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;

class GameStartTest : public SignedInTest {
protected:
    static KZPCtrlPopupGameStart& Confirm() {
        return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart);
    }

    // The 4 is the number that returns in the answers, as in "ok 4". For a tournament needCP
    // carries the SP fee instead of a CP cost.
    void Open(eKZPMatchType type, int needMP = 10, int needCP = 0) {
        Confirm().SetGameStart(4, &listener->GetObject(), type, needMP, needCP, "[Arcade] [FFC222]Stage 1[-]",
                               "icon_match1");
        RunFor(0.5);
    }

    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }

    // The base SetUp is not called from here, so the sign-in has to happen in this one.
    void SetUp() override {
        SignInNewClub();
        listener = &Load(R"(<Panel component="Listener"/>)").Require<Listener>();
    }

    // Not owned by the fixture; set again before each test body.
    Listener* listener = nullptr;
};

TEST_F(GameStartTest, TheAnswerReachesTheModeScreenOnceAndTheConfirmCloses) {
    Open(eKZPMatchType::Arcade);
    Tap("PopupGameStart/btnOK");
    RunFor(0.5);
    EXPECT_THAT(listener->Take(), ElementsAre("ok 4"));
    EXPECT_FALSE(Confirm().IsShown());

    // Switched on first, so that the check below can see Cancel switch it off.
    KZPCtrlAuto::SetAutoEnable(true);
    Open(eKZPMatchType::Arcade);
    Tap("PopupGameStart/btnCancel");
    RunFor(0.5);
    // The earlier "ok 4" is gone, since taking the answers also empties the list.
    EXPECT_THAT(listener->Take(), ElementsAre("cancel 4"));
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());
    EXPECT_FALSE(Confirm().IsShown());

    // The back key answers too, as Cancel does.
    Open(eKZPMatchType::Arcade);
    PressKey(Key::Escape);
    RunFor(0.5);
    EXPECT_THAT(listener->Take(), ElementsAre("cancel 4"));
    EXPECT_FALSE(Confirm().IsShown());
}

TEST_F(GameStartTest, TheCostsFollowTheMode) {
    Open(eKZPMatchType::AMatch);
    MatchPicture(*this, "confirm", [this] { Open(eKZPMatchType::AMatch); });
    EXPECT_EQ(Text(Confirm().m_lblMP), "Costs 10 MP");
    // needCP is 0 here, which is told in words and not as a cost of 0 CP.
    EXPECT_EQ(Text(Confirm().m_lblCP), "Condition not affected");
    EXPECT_TRUE(Confirm().m_trmUniform->IsShown());

    Open(eKZPMatchType::WorldRanking, 20, 10);
    EXPECT_EQ(Text(Confirm().m_lblCP), "Costs 10 CP");
    MatchPicture(*this, "confirm-ranking", [this] { Open(eKZPMatchType::WorldRanking, 20, 10); });
    EXPECT_EQ(Confirm().m_sprItemIcon->GetSprite(), "icon_item_CP");

    // A tournament without an SP fee costs one ticket.
    Open(eKZPMatchType::Tournament, 50, 0);
    EXPECT_EQ(Text(Confirm().m_lblCP), "1");
    EXPECT_EQ(Confirm().m_sprItemIcon->GetSprite(), "icon_item_tourCoin");
    EXPECT_FALSE(Confirm().m_trmUniform->IsShown());
    Open(eKZPMatchType::Tournament, 50, 1500);
    EXPECT_EQ(Text(Confirm().m_lblCP), "1,500");
    EXPECT_EQ(Confirm().m_sprItemIcon->GetSprite(), "icon_item_SP");
}

TEST_F(GameStartTest, EachKitSwapIsStoredAndASecondSwapsBack) {
    const std::string before = KZPClubManager::inst().GetClubSTR(eKZPMSGClubInfo::Uniform);
    Open(eKZPMatchType::Arcade);
    const std::string home = Confirm().m_sprUniform[0]->GetSprite();
    const std::string away = Confirm().m_sprUniform[1]->GetSprite();

    Tap("PopupGameStart/btnUniform");
    UntilQuiet();
    EXPECT_EQ(Confirm().m_sprUniform[0]->GetSprite(), away);
    EXPECT_EQ(Confirm().m_sprUniform[1]->GetSprite(), home);
    const std::string swapped = KZPClubManager::inst().GetClubSTR(eKZPMSGClubInfo::Uniform);
    // The stored text holds two codes of three characters that trade places: "001002" would become
    // "002001".
    EXPECT_EQ(swapped.substr(0, 3), before.substr(3, 3));
    EXPECT_EQ(swapped.substr(3, 3), before.substr(0, 3));
    EXPECT_TRUE(Confirm().IsShown());

    Tap("PopupGameStart/btnUniform");
    UntilQuiet();
    EXPECT_EQ(KZPClubManager::inst().GetClubSTR(eKZPMSGClubInfo::Uniform), before);
    // One call for each tap, so the swap back is sent to the server too.
    EXPECT_EQ(server.CountCalls(eKZPMessage::ChangeUniform), 2);
}

TEST_F(GameStartTest, TheSquadButtonOpensTheEditorWithItsPresetsAndTheConfirmWaitsBehindIt) {
    Open(eKZPMatchType::Arcade);
    Tap("PopupGameStart/btnSquad");
    RunFor(0.5);
    const KZPCtrlManager& controls = KZPCtrlManager::inst();
    ASSERT_TRUE(controls.IsActive(eCtrl::PopupSquad));
    EXPECT_EQ(KZPCtrlPopupSquad::Find()->m_iType, 2);
    controls.GetCtrl(eCtrl::PopupSquad).ClosePopup();
    RunFor(0.5);
    EXPECT_TRUE(Confirm().IsShown());
    // A visit to the squad editor counts as neither OK nor Cancel.
    EXPECT_THAT(listener->Take(), testing::IsEmpty());
}

} // namespace
} // namespace prxm2
