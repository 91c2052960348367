/*
 * Tests the association screen, its popups and its rules by calling the screen's OnReceive methods
 * with records built by hand. MakeInfo(), Me() and Members() make those records, Open() reaches
 * the screen through the menu, and Fill() adds a leader's record on top. The tests then tap
 * buttons or call the screen's OnClick methods, run a few frames, and compare labels, button
 * states and server calls with what the records and data tables call for. Several end with a
 * picture, taken by a lambda that brings the screen back to a known state from Home.
 */
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/widgets/TextInput.h"
#include "growth/association/AssociationRules.h"
#include "growth/association/ClubCardOpener.h"
#include "growth/association/FundPopups.h"
#include "growth/association/KZPCtrlItemAssosiation.h"
#include "growth/association/KZPCtrlItemAssosiationBuff.h"
#include "growth/association/KZPCtrlItemAssosiationMember.h"
#include "growth/association/KZPCtrlItemAssosiationShopList.h"
#include "growth/association/KZPCtrlPopupAssosiationChangeEmblem.h"
#include "growth/association/KZPCtrlPopupAssosiationMember.h"
#include "growth/association/KZPCtrlPopupAssosiationName.h"
#include "growth/association/KZPPanelAssosiation.h"
#include "tests/match/MatchPictures.h"
#include "tests/support/GameTest.h"
#include "tests/support/Records.h"
#include "tests/support/Targets.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

// No server call feeds the association, so these tests hand its screen the records that one would.

namespace prxm2 {
namespace {

using Info = eKZPMSGAssociationInfo;
using Member = eKZPMSGAssociationMember;

// The defaults describe a plain member, so {902, "Kings"} is enough for one. connect counts the
// seconds since the club was last seen and ends up in ConnectTime.
struct sMember {
    int club;
    std::string name;
    bool leader = false;
    bool subLeader = false;
    int connect = 0;
};

class Association : public SignedInTest {
protected:
    static KZPPanelAssosiation& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelAssosiation>(eKZPPanel::Assosiation);
    }
    // Gives the control whether its popup is open or not, so a test can keep the reference and ask
    // GetObject().IsActive() before and after. T has to be the type that belongs to the id.
    template <typename T>
    static T& Popup(eCtrl id) {
        return KZPCtrlManager::inst().GetCtrl<T>(id);
    }
    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    void GoTo(eKZPPanel screen) {
        KZPPanelManager::inst().SetCurPanel(screen);
        Frames(2);
    }
    static int MyClub() { return KZPClubManager::inst().GetClubID(); }
    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }
    static std::string Word(std::string_view key) {
        return StripMarkup(KZPDataManager::GetString("label", key));
    }
    static std::string Toast() { return VisibleText(RequireTarget("SystemMsg/lblMessage")); }
    static bool Shown(const Ref<Button>& button) { return button->GetObject().IsActive(); }
    // False for a hidden button as well as for a disabled one, so a test that must tell the two
    // apart also checks Shown().
    static bool Usable(const Ref<Button>& button) { return Shown(button) && button->IsEnabled(); }

    /// An association led by `leader`, with levels and times of its five buffs.
    static std::shared_ptr<CAssociationInfo> MakeInfo(int leader, int subLeader, int members, int level,
                                                      int fund, std::array<int, 10> buffs = {}) {
        // All fields start as "0", so a field that is not set further down still holds a readable
        // number.
        auto info = std::make_shared<CAssociationInfo>();
        for (int field = 0; field < static_cast<int>(Info::Num); ++field)
            info->Set(static_cast<Info>(field), "0");
        info->Set(Info::ID, 7);
        info->Set(Info::Name, "Harbour Alliance");
        info->Set(Info::CreateTime, "2024-03-01");
        info->Set(Info::LeaderClubID, leader);
        info->Set(Info::LeaderClubName, "Harbour City");
        info->Set(Info::SubLeaderClubID, subLeader);
        info->Set(Info::Notice, "Train hard this week");
        info->Set(Info::Introduce, "Friendly clubs from the coast");
        info->Set(Info::Level, level);
        info->Set(Info::Emblem, "");
        info->Set(Info::Contribution, fund);
        // The ten values are pairs of level and remaining seconds, buff by buff, and the fields
        // must follow one another from FootballStadium on. With {0, 0, 3, 0, ...} buff 1 is at
        // level 0 and buff 2 at level 3 with no time running.
        for (int field = 0; field < 10; ++field)
            info->Set(Info::FootballStadium + field, buffs[field]);
        info->Set(Info::MemberCount, members);
        return info;
    }

    // An attendance or donation of 1 means that the day's action is still open: with Me(120, 0, 1)
    // the donate button is usable and the check-in is not. Passing 0 closes it.
    static CAssociationMember Me(int contribution = 120, int attendance = 1, int donation = 1) {
        CAssociationMember me;
        me.Set(Member::Contribution, contribution);
        me.Set(Member::Attendance, attendance);
        me.Set(Member::Donation, donation);
        return me;
    }

    // Role, club, name and connect time come from the caller. Nation, level, introduction and
    // contribution are the same in every row, so a test can check them on whichever row it likes.
    static CAssociationMemberList Members(std::initializer_list<sMember> members) {
        CAssociationMemberList list;
        for (const sMember& each : members)
            AddRow(list, {{Member::Leader, each.leader ? 1 : 0},
                          {Member::SubLeader, each.subLeader ? 1 : 0},
                          {Member::ClubID, each.club},
                          {Member::ClubName, each.name},
                          {Member::ClubNation, "KR"},
                          {Member::ClubLevel, 12},
                          {Member::ClubIntroduce, "We play on Sundays"},
                          {Member::Contribution, 12'345},
                          {Member::ConnectTime, each.connect}});
        return list;
    }

    // Goes by way of the menu as a user would and leaves the screen without a record, which the
    // first test relies on. Tests that need an association call Fill() or hand over their own
    // record.
    KZPPanelAssosiation& Open() {
        TapWhenReady("btnMenu");
        TapWhenReady("btnAssociation");
        UntilShown("Assosiation");
        Frames(2);
        return Screen();
    }

    // Rows are found by buff number, 1 to 5, in the list of the tab that is open, so the buff tab
    // has to be the current one.
    static KZPCtrlItemAssosiationBuff& BuffRow(int buff) {
        return Screen().CurrentList().GetListItem(buff)->Require<KZPCtrlItemAssosiationBuff>();
    }

    // Changes the client's copy of the club and not the server's, which is enough for a popup that
    // compares its prices with that copy.
    void SetMoney(int sp, int gp) {
        KZPClubManager::inst().m_cMyClubInfo->Set(eKZPMSGClubInfo::SP, sp);
        KZPClubManager::inst().m_cMyClubInfo->Set(eKZPMSGClubInfo::GP, gp);
    }

    std::vector<std::string> RequestedUrls() const {
        std::vector<std::string> urls;
        for (const HttpRequest& request : server.Requests())
            urls.push_back(request.url);
        return urls;
    }

    /// The screen as a leader sees it, with a member list or buffs in the current tab.
    void Fill() {
        // Level 2, six members, a fund of 2,400. The buffs cover different row states: 1 is
        // unlearnt, 2 is at level 3, 3 at its top level 60, 4 at level 5 with 7,200 seconds left,
        // and 5 at level 1. The tests below count on these numbers, so a change here has to be
        // carried through them.
        KZPPanelAssosiation& screen = Open();
        screen.OnReceiveAssociationInfo(
            MakeInfo(MyClub(), 900, 6, 2, 2'400, {0, 0, 3, 0, 60, 0, 5, 7'200, 1, 0}), Me());
        RunFor(1);
    }
};

// Both pages stay hidden at first: page 0 is for a club without an association and page 1 for a
// member, and until a record arrives the screen cannot tell which applies.
TEST_F(Association, FromTheMenuItIsCalmUntilARecordComes) {
    KZPPanelAssosiation& screen = Open();
    EXPECT_TRUE(IsShown("Assosiation/idle"));
    EXPECT_FALSE(screen.m_inpIntroduce->IsEnabled());
    EXPECT_FALSE(screen.m_inpNotice->IsEnabled());
    EXPECT_FALSE(screen.m_objPage[0]->IsActive());
    EXPECT_FALSE(screen.m_objPage[1]->IsActive());
    for (const Ref<Object>& prefab :
         {screen.m_ctrlPrefabBuff, screen.m_pfItemList, screen.m_pfItemMember, screen.m_pfItemShopList})
        EXPECT_FALSE(prefab->IsActive());

    // Each tab shows its own list, empty.
    for (int tab = 1; tab <= KZPPanelAssosiation::kTabCount; ++tab) {
        TapWhenReady(Format("btnTab{0}", tab));
        Frames(2);
        // Button names count from 1, m_iCurTab and the arrays from 0.
        EXPECT_EQ(screen.m_iCurTab, tab - 1);
        for (int other = 0; other < KZPPanelAssosiation::kTabCount; ++other)
            EXPECT_EQ(screen.m_objTab[other]->IsActive(), other == tab - 1);
        EXPECT_TRUE(screen.m_ctrlView[tab - 1]->m_objEmpty->IsActive());
    }
    // Shown again, it starts on the first tab.
    GoTo(eKZPPanel::Home);
    // The loop above ended on the last tab, so coming back to tab 0 shows that the screen resets
    // itself when shown.
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Assosiation);
    UntilShown("Assosiation");
    Frames(2);
    EXPECT_EQ(screen.m_iCurTab, 0);
    EXPECT_TRUE(screen.m_objTab[0]->IsActive());
    RunFor(3); // past the screen's fade
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    MatchPicture(*this, "association-idle", [&] {
        GoTo(eKZPPanel::Home);
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Assosiation);
        UntilShown("Assosiation");
        RunFor(3);
    });
}

TEST_F(Association, AClubWithoutOneCanOnlyFoundOne) {
    KZPPanelAssosiation& screen = Open();
    // The club led an association a moment ago: nothing of it stays.
    screen.OnReceiveAssociationInfo(MakeInfo(MyClub(), 900, 6, 2, 2'400), Me());
    Frames(2);
    // Without this check the expectations after the empty record could pass on a screen that had
    // not taken in the first one.
    ASSERT_TRUE(screen.m_bLeader);
    // A null info is how the screen learns that the club belongs to no association; the member
    // record still comes with it.
    screen.OnReceiveAssociationInfo(nullptr, Me());
    Frames(2);
    EXPECT_FALSE(screen.m_bLeader);
    EXPECT_FALSE(screen.m_bSubLeader);
    EXPECT_TRUE(screen.m_ctrlView[0]->m_objEmpty->IsActive());
    for (const Ref<TextInput>& input : {screen.m_inpIntroduce, screen.m_inpNotice}) {
        EXPECT_EQ(input->Value(), "");
        EXPECT_FALSE(input->IsEnabled());
    }
    EXPECT_TRUE(screen.m_objPage[0]->IsActive());
    EXPECT_FALSE(screen.m_objPage[1]->IsActive());
    EXPECT_FALSE(screen.m_objIdle->IsActive());
    EXPECT_TRUE(Shown(screen.m_btnFound));
    for (const Ref<Button>& button :
         {screen.m_btnClosure, screen.m_btnLeave, screen.m_btnDonate, screen.m_btnAttendance,
          screen.m_btnInvite, screen.m_btnChangeName, screen.m_btnLevelUp})
        EXPECT_FALSE(Shown(button));
    EXPECT_EQ(screen.m_iCurMemberCount, 0);
    // A dash and not "0/10", since there is no association whose limit could be shown.
    EXPECT_EQ(Text(screen.m_lblCount), "-");
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
}

TEST_F(Association, TheLeaderSubLeaderAndMembersEachGetTheirButtons) {
    KZPPanelAssosiation& screen = Open();
    const int me = MyClub();
    // closure says whether the button is shown, closureEnabled whether it can be pressed: a leader
    // may close the association while he is its one member, so the row with two members expects it
    // visible but disabled. manage covers renaming, levelling up, the emblem and both texts, which
    // belong to the leader, while a sub-leader may still invite.
    const struct {
        const char* who;
        int leader, subLeader, members;
        bool invite, manage, closure, closureEnabled, leave;
    } cases[] = {
        {"leader alone", me, 0, 1, true, true, true, true, false},
        {"leader of two", me, 0, 2, true, true, true, false, false},
        {"sub-leader", 900, me, 5, true, false, false, false, true},
        {"member", 900, 901, 5, false, false, false, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.who);
        screen.OnReceiveAssociationInfo(MakeInfo(each.leader, each.subLeader, each.members, 0, 50),
                                        Me(120, 0, 1));
        Frames();
        EXPECT_EQ(screen.m_bLeader, each.leader == me);
        EXPECT_EQ(screen.m_bSubLeader, each.subLeader == me);
        EXPECT_TRUE(screen.m_objPage[1]->IsActive());
        EXPECT_FALSE(Shown(screen.m_btnFound));
        EXPECT_EQ(Usable(screen.m_btnInvite), each.invite);
        EXPECT_TRUE(Shown(screen.m_btnChangeName));
        EXPECT_EQ(Usable(screen.m_btnChangeName), each.manage);
        EXPECT_EQ(Usable(screen.m_btnLevelUp), each.manage);
        EXPECT_EQ(Shown(screen.m_btnEmblemEdit), each.manage);
        EXPECT_EQ(Shown(screen.m_btnClosure), each.closure);
        EXPECT_EQ(Usable(screen.m_btnClosure), each.closureEnabled);
        EXPECT_EQ(Shown(screen.m_btnLeave), each.leave);
        EXPECT_EQ(screen.m_inpIntroduce->IsEnabled(), each.manage);
        EXPECT_EQ(screen.m_inpNotice->IsEnabled(), each.manage);
        // The day's donation is open and the check-in is not.
        EXPECT_TRUE(Usable(screen.m_btnDonate));
        EXPECT_TRUE(Shown(screen.m_btnAttendance));
        EXPECT_FALSE(Usable(screen.m_btnAttendance));
        // Below level 1 an association takes ten clubs.
        EXPECT_EQ(Text(screen.m_lblCount), Format("{0}/10", each.members));
    }

    // The two day flags are swapped against the loop above, so the donation is now closed and the
    // check-in open. Level 2 also takes its member limit from the table in place of the fixed ten.
    screen.OnReceiveAssociationInfo(MakeInfo(me, 0, 6, 2, 2'400), Me(120, 1, 0));
    EXPECT_EQ(Text(screen.m_lblCount),
              Format("6/{0}", KZPDataManager::inst().GetAssociationLevel(2).iLimitMember));
    EXPECT_EQ(Text(screen.m_lblLevel), "Lv.2");
    EXPECT_EQ(Text(screen.m_lblName), "Harbour Alliance");
    EXPECT_EQ(Text(screen.m_lblFoundDate), "Since.\n2024-03-01");
    EXPECT_EQ(Text(screen.m_lblLeaderName), "Harbour City");
    EXPECT_EQ(Text(screen.m_lblFunds), "2,400");
    EXPECT_EQ(screen.m_inpIntroduce->Value(), "Friendly clubs from the coast");
    EXPECT_EQ(screen.m_inpNotice->Value(), "Train hard this week");
    EXPECT_FALSE(Usable(screen.m_btnDonate));
    EXPECT_TRUE(Usable(screen.m_btnAttendance));
}

TEST_F(Association, BuffRowsShowTheirLevelBenefitAndTime) {
    Fill();
    KZPPanelAssosiation& screen = Screen();
    // BuffRow() dereferences its row at once, so the count is asserted before a row is asked for.
    ASSERT_EQ(screen.CurrentList().GetVisibleChildCount(), 5);

    KZPCtrlItemAssosiationBuff& unlearnt = BuffRow(1);
    EXPECT_EQ(unlearnt.m_sprIcon->GetSprite(), "buff_asso1");
    EXPECT_EQ(Text(unlearnt.m_lblName), Word("assBuff1"));
    // At level 0 a row offers learning in place of the two other buttons and shows the plain
    // description, not the benefit.
    EXPECT_TRUE(Usable(unlearnt.m_btnLearn));
    EXPECT_FALSE(Shown(unlearnt.m_btnUpgrade));
    EXPECT_FALSE(Shown(unlearnt.m_btnAdjust));
    EXPECT_EQ(Text(unlearnt.m_lblLevel), "");
    EXPECT_EQ(Text(unlearnt.m_lblDesc), Word("assBuff1Desc"));

    KZPCtrlItemAssosiationBuff& learnt = BuffRow(2);
    EXPECT_FALSE(Shown(learnt.m_btnLearn));
    EXPECT_TRUE(Usable(learnt.m_btnUpgrade));
    EXPECT_TRUE(Usable(learnt.m_btnAdjust));
    EXPECT_EQ(Text(learnt.m_lblLevel), "Lv.3");
    EXPECT_EQ(Text(learnt.m_lblDesc), StripMarkup(Format(Word("assBuff2Benefit"), 3)));
    EXPECT_EQ(Text(BuffRow(1 + 4).m_lblDesc), StripMarkup(Format(Word("assBuff5Benefit"), 1)));
    // The number in the text depends on the buff as well as on its level: buff 3 at level 60 shows
    // 60,000, which is 1,000 times the level, and buff 4 at level 5 shows 50, ten times the level.
    EXPECT_EQ(Text(BuffRow(3).m_lblDesc), StripMarkup(Format(Word("assBuff3Benefit"), 60'000)));

    // A running adjustment shows its time, less a second, in place of the adjust button.
    KZPCtrlItemAssosiationBuff& running = BuffRow(4);
    EXPECT_FALSE(Shown(running.m_btnAdjust));
    EXPECT_EQ(Text(running.m_lblTime), StripMarkup(KZPGlobal::TimeString(7'199)));
    EXPECT_EQ(Text(running.m_lblDesc), StripMarkup(Format(Word("assBuff4Benefit"), 50)));

    // Another club's buffs come through the club state, and a plain member may only look.
    screen.OnReceiveAssociationInfo(MakeInfo(900, 901, 6, 2, 2'400, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}), Me());
    auto buildings = std::make_shared<CAssociationBuildingInfo>();
    buildings->Set(eKZPMSGAssociationBuildingInfo::Contribution, 9'999);
    buildings->Set(eKZPMSGAssociationBuildingInfo::TicketOffice, 4);
    KZPClubManager::inst().cAssociationBuildingInfo = buildings;
    // The screen takes the levels from the club manager, so the record has to be stored there
    // before this call.
    screen.OnReceiveAssociationBuff();
    EXPECT_EQ(Text(screen.m_lblFunds), "9,999");
    EXPECT_EQ(screen.m_iContribution, 9'999);
    EXPECT_EQ(Text(BuffRow(3).m_lblLevel), "Lv.4");
    // The building record sets just the ticket office, which is buff 3. Buff 1 had level 1 in the
    // association's record and has none in this one, so its row falls back to the learn button.
    EXPECT_TRUE(Shown(BuffRow(1).m_btnLearn));
    // IsEnabled() is asked directly, because Usable() would be false for a hidden button whatever
    // its enabled state.
    for (int buff = 1; buff <= 5; ++buff) {
        EXPECT_FALSE(BuffRow(buff).m_btnLearn->IsEnabled());
        EXPECT_FALSE(BuffRow(buff).m_btnUpgrade->IsEnabled());
        EXPECT_FALSE(BuffRow(buff).m_btnAdjust->IsEnabled());
    }

    const auto fill = [&] {
        GoTo(eKZPPanel::Home);
        Fill();
        RunFor(4); // past the toasts
    };
    fill();
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    MatchPicture(*this, "association-leader", fill);
}

TEST_F(Association, UpgradesAdjustmentsAndLevelUpsCheckTheFund) {
    Fill();
    KZPPanelAssosiation& screen = Screen();
    const auto& table = KZPDataManager::inst();

    // A buff at its top level refuses at once.
    screen.OnClickUpgrade(3);
    // Buff 3 stands at level 60, so the click ends in a message and the popup must stay closed.
    Frames();
    EXPECT_EQ(Toast(), StripMarkup(KZPDataManager::GetString("serverMsg", 2)));
    auto& upgrade = Popup<KZPCtrlPopupAssosiationUpgrade>(eCtrl::PopupAssoUpgrade);
    EXPECT_FALSE(upgrade.GetObject().IsActive());

    // Through the row's own button: buff 2 from level 3 to 4.
    Tap("tabInfo/2/btnUpgrade");
    Frames(2);
    ASSERT_TRUE(upgrade.GetObject().IsActive());
    // The row is that of the level to be reached, 4, and the parameter index is the buff number
    // less one.
    const int cost = table.GetAssociationBuildingLevel(4).iParam[1];
    EXPECT_EQ(Text(upgrade.m_lblTitle), Word("assBuff2"));
    EXPECT_EQ(Text(upgrade.m_lblLevel), "Lv.3 ▶ Lv.4");
    EXPECT_EQ(Text(upgrade.m_lblBenefit), StripMarkup(Format(Word("assBuff2Benefit"), 4)));
    EXPECT_EQ(Text(upgrade.m_lblCost), StripMarkup(Format(Word("levelInfo"), cost)));
    EXPECT_EQ(upgrade.m_btnApply->IsEnabled(), 2'400 >= cost);
    TapWhenReady("PopupAssoUpgrade/btnApply");
    Frames();
    EXPECT_FALSE(upgrade.GetObject().IsActive());
    // One short of the cost and exactly the cost: the fund may be spent down to zero.
    for (const int fund : {cost - 1, cost}) {
        screen.m_iContribution = fund;
        screen.OnClickUpgrade(2);
        EXPECT_EQ(upgrade.m_btnApply->IsEnabled(), fund >= cost) << fund;
        upgrade.OnClickExit();
    }

    // Adjusting for 48 hours needs twice the contribution of 24, for six members.
    const int adjustCost = table.GetAssociationBuildingBuffFund(6).iParam[1];
    // With a cost of zero the same fund would pay for both options, and the check of 24 against 48
    // hours below would mean nothing.
    ASSERT_GT(adjustCost, 0);
    screen.m_iContribution = adjustCost;
    screen.OnClickAdjust(2);
    Frames(2);
    auto& adjust = Popup<KZPCtrlPopupAssosiationAdjust>(eCtrl::PopupAssoAdjust);
    ASSERT_TRUE(adjust.GetObject().IsActive());
    EXPECT_EQ(adjust.m_iChoice, 0);
    EXPECT_EQ(Text(adjust.m_lblBenefit), StripMarkup(Format(Word("assBuff2Benefit"), 3)));
    EXPECT_EQ(Text(adjust.m_lblOption[0]), StripMarkup(Format(Word("assAdjust"), 24)));
    EXPECT_EQ(Text(adjust.m_lblOption[1]), StripMarkup(Format(Word("assAdjust"), 48)));
    EXPECT_EQ(Text(adjust.m_lblNeeded[0]), StripMarkup(Format(Word("assNeeded"), 6, adjustCost)));
    EXPECT_EQ(Text(adjust.m_lblNeeded[1]), StripMarkup(Format(Word("assNeeded"), 6, 2 * adjustCost)));
    EXPECT_TRUE(adjust.m_btnApply->IsEnabled());
    // A fund that pays for 24 hours does not pay for 48.
    TapWhenReady("PopupAssoAdjust/btnTab2");
    EXPECT_EQ(adjust.m_iChoice, 1);
    EXPECT_FALSE(adjust.m_btnApply->IsEnabled());
    TapWhenReady("PopupAssoAdjust/btnTab1");
    TapWhenReady("PopupAssoAdjust/btnApply");
    Frames();
    EXPECT_FALSE(adjust.GetObject().IsActive());
    screen.m_iContribution = adjustCost - 1;
    // One less than buff 2's price is used for buff 5, so this holds as long as buff 5 costs no
    // less than buff 2 in the table.
    screen.OnClickAdjust(5);
    EXPECT_FALSE(adjust.m_btnApply->IsEnabled());
    adjust.OnClickExit();

    // The level-up costs what the table asks of the current level.
    const int levelCost = table.GetAssociationLevel(2).iLevelUpContribution;
    auto& levelUp = Popup<KZPCtrlPopupAssosiationLevelUp>(eCtrl::PopupAssoLevelUp);
    // Unlike a buff upgrade, which is priced in the row of the level to reach, the level-up is
    // priced in the row of the level it leaves. The fund is set before the click, so the popup
    // opens on it.
    for (const int fund : {levelCost - 1, levelCost}) {
        screen.m_iContribution = fund;
        screen.OnClickLevelUp();
        Frames();
        EXPECT_EQ(Text(levelUp.m_lblLevel), "Lv.2 ▶ Lv.3");
        EXPECT_EQ(Text(levelUp.m_lblBenefit), Word("levelBenefit"));
        EXPECT_EQ(Text(levelUp.m_lblCost), StripMarkup(Format(Word("levelInfo"), levelCost)));
        EXPECT_EQ(levelUp.m_btnApply->IsEnabled(), fund >= levelCost) << fund;
        levelUp.OnClickExit();
    }

    const auto open = [&] {
        // The popup is closed first, so that the tap below opens it on the restored fund of 2,400
        // and not on the last one tried.
        adjust.OnClickExit();
        GoTo(eKZPPanel::Home);
        Fill();
        Tap("tabInfo/2/btnAdjust");
        RunFor(4); // past the toasts
    };
    open();
    EXPECT_TRUE(adjust.GetObject().IsActive());
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    MatchPicture(*this, "association-adjust", open);
}

TEST_F(Association, DonationsAreOpenToWhoeverCanPay) {
    Fill();
    auto& donation = Popup<KZPCtrlPopupAssosiationDonation>(eCtrl::PopupAssoDonation);
    // Choice 1 costs 10,000 SP, choice 2 costs 50,000 SP and choice 3 costs 100 GP. The rows sit
    // on a price or one below it, and some add the other currency to show that it does not count:
    // 49,999 SP with 500 GP still cannot pay for choice 2.
    const struct {
        int sp, gp, choice;
        bool enabled;
    } cases[] = {
        {10'000, 0, 1, true}, {9'999, 0, 1, false},   {49'999, 500, 2, false},
        {50'000, 0, 2, true}, {99'999, 99, 3, false}, {0, 100, 3, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.sp << " SP, " << each.gp << " GP, choice " << each.choice);
        SetMoney(each.sp, each.gp);
        TapWhenReady("btnDonate");
        Frames();
        ASSERT_TRUE(donation.GetObject().IsActive());
        // Each opening starts on the first choice again, even after a pass that left it on 3.
        EXPECT_EQ(donation.m_iChoice, 1);
        TapWhenReady(Format("PopupAssoDonation/btnTab{0}", each.choice));
        EXPECT_EQ(donation.m_iChoice, each.choice);
        EXPECT_EQ(donation.m_btnDonate->IsEnabled(), each.enabled);
        donation.OnClickExit();
        Frames();
    }
    const std::string tickets = StripMarkup(KZPDataManager::GetString("item", "AutoMatch"));
    // Label n belongs to choice n + 1: choice 1 gives 10 contribution and 5 tickets, choice 3
    // gives 200 and 100.
    EXPECT_EQ(Text(donation.m_lblChoice[0]), Format("> {0} ▲10, {1} x5", Word("contribute"), tickets));
    EXPECT_EQ(Text(donation.m_lblChoice[2]), Format("> {0} ▲200, {1} x100", Word("contribute"), tickets));
    SetMoney(10'000, 0);
    TapWhenReady("btnDonate");
    TapWhenReady("PopupAssoDonation/btnDonate");
    Frames();
    EXPECT_FALSE(donation.GetObject().IsActive());

    const auto open = [&] {
        donation.OnClickExit();
        GoTo(eKZPPanel::Home);
        Fill();
        TapWhenReady("btnDonate");
        RunFor(4); // past the toasts
    };
    open();
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    MatchPicture(*this, "association-donation", open);

    // Right to left the currency leads, with nothing after the number.
    donation.OnClickExit();
    // F4 steps through the languages, and four presses are expected to reach a right-to-left one;
    // the assert catches a changed order. The popup is set up again afterwards so that its prices
    // are written in the new direction.
    for (int press = 0; press < 4; ++press)
        PressKey(Key::F4);
    RunFor(0.5);
    ASSERT_TRUE(KZPDataManager::IsAlignRight());
    donation.SetPopup();
    EXPECT_EQ(Text(donation.m_lblPrice[0]), "SP 10,000");
    EXPECT_EQ(Text(donation.m_lblPrice[2]), "GP 100");
}

TEST_F(Association, NamesPassTheCheckAndTheFilterBeforeClosing) {
    Fill();
    auto& rename = Popup<KZPCtrlPopupAssosiationChangeName>(eCtrl::PopupAssoChangeName);
    // The values lie on both sides of a limit of 100, so they have to move along with kRenameFund,
    // or one side goes unchecked. The pass with 100 comes last and leaves a fund with which the
    // popup can be used below.
    for (const int fund : {99, 100}) {
        Screen().m_iContribution = fund;
        Screen().OnClickChangeName();
        Frames();
        EXPECT_EQ(rename.m_btnApply->IsEnabled(), fund >= AssociationRules::kRenameFund);
        rename.OnClickExit();
    }

    Screen().OnClickChangeName();
    // The braces make this name fail the check, so the popup stays open with a message. The wait
    // afterwards lets the message go before the next one.
    Type("PopupAssoChangeName/inpName", "Bad {name}");
    TapWhenReady("PopupAssoChangeName/btnApply");
    Frames();
    EXPECT_TRUE(rename.GetObject().IsActive());
    EXPECT_EQ(Toast(), StripMarkup(KZPDataManager::GetClientMessage(1)));
    RunFor(4);

    // The filter's version is written back for the user to see.
    Type("PopupAssoChangeName/inpName", "Shit Kickers");
    TapWhenReady("PopupAssoChangeName/btnApply");
    Frames();
    EXPECT_TRUE(rename.GetObject().IsActive());
    EXPECT_EQ(rename.m_inpName->Value(), KZPDataManager::inst().ChatFiltering("Shit Kickers"));
    // Guards the line before: if the filter changed nothing, both sides there would be equal and
    // prove nothing.
    EXPECT_NE(rename.m_inpName->Value(), "Shit Kickers");

    Type("PopupAssoChangeName/inpName", "Coast Union");
    TapWhenReady("PopupAssoChangeName/btnApply");
    Frames();
    EXPECT_FALSE(rename.GetObject().IsActive());
    EXPECT_EQ(rename.m_inpName->Value(), "");

    // The invitation takes a club's name the same way, and starts empty.
    TapWhenReady("btnInvite");
    auto& invite = Popup<KZPCtrlPopupAssosiationInvite>(eCtrl::PopupAssoInvite);
    EXPECT_EQ(invite.m_inpName->Value(), "");
    Type("PopupAssoInvite/inpName", "Kings");
    TapWhenReady("PopupAssoInvite/btnApply");
    Frames();
    EXPECT_FALSE(invite.GetObject().IsActive());

    // Nothing opens the founding popup but itself.
    auto& found = Popup<KZPCtrlPopupAssosiationFound>(eCtrl::PopupAssoFound);
    found.SetPopup();
    Frames();
    EXPECT_TRUE(IsShown("PopupAssoFound/inpName"));
    TapWhenReady("PopupAssoFound/btnClose");
    Frames();
    EXPECT_FALSE(found.GetObject().IsActive());
}

TEST_F(Association, APictureAddressLosesItsSchemeAndDownloadsOverHttp) {
    const struct {
        std::string typed, stripped;
    } cases[] = {
        {"https://pics.test/a.png", "pics.test/a.png"},
        {"http://pics.test/a.png", "pics.test/a.png"},
        {"pics.test/a.png", "pics.test/a.png"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AssociationRules::StripScheme(each.typed), each.stripped) << each.typed;

    KZPPanelAssosiation& screen = Open();
    // Without a picture or a default address, nothing is asked for.
    const size_t before = server.Requests().size();
    screen.OnReceiveAssociationInfo(MakeInfo(MyClub(), 0, 1, 1, 0), Me());
    RunFor(0.5);
    // Starts at `before`, so that requests made while signing in and opening the screen are left
    // out.
    for (size_t index = before; index < server.Requests().size(); ++index)
        EXPECT_EQ(server.Requests()[index].url.find("http://"), std::string::npos);

    auto info = MakeInfo(MyClub(), 0, 1, 1, 0);
    info->Set(Info::Emblem, "pics.test/own.png");
    screen.OnReceiveAssociationInfo(info, Me());
    RunFor(0.5);
    EXPECT_THAT(RequestedUrls(), testing::Contains("http://pics.test/own.png"));

    TapWhenReady("btnEmblemEdit");
    auto& picture = Popup<KZPCtrlPopupAssosiationChangeEmblem>(eCtrl::PopupAssoChangeEmblem);
    EXPECT_EQ(picture.m_inpEmblem->Value(), "pics.test/own.png");
    // Typed with https, yet fetched as http: the scheme is cut off first and the download adds its
    // own.
    Type("PopupAssoChangeEmblem/inpEmblem", "https://pics.test/new.png");
    TapWhenReady("PopupAssoChangeEmblem/btnPreview");
    RunFor(0.5);
    EXPECT_THAT(RequestedUrls(), testing::Contains("http://pics.test/new.png"));
    TapWhenReady("PopupAssoChangeEmblem/btnApply");
    Frames();
    EXPECT_FALSE(picture.GetObject().IsActive());
    EXPECT_EQ(picture.m_inpEmblem->Value(), "");
    TakeErrors(); // the test pictures do not exist
}

TEST_F(Association, MembersShowTheirRoleAndWhenTheyWereLastSeen) {
    Fill();
    KZPPanelAssosiation& screen = Screen();
    TapWhenReady("btnTab2");
    Frames();
    // A target is chosen before the list arrives, so the -1 further down shows that a new list
    // clears it.
    screen.OnClickMemberList(901);
    screen.OnReceiveAssociationMemberList(Members({
        {MyClub(), "Harbour City", true, false, 0},
        {901, "Coast\nRangers", false, true, 659},
        {902, "Kings", false, false, 660},
        {903, "Pier FC", false, false, 3'600},
        {904, "Dunes", false, false, 2 * 86'400},
        {905, "Old Port", false, false, 9 * 86'400},
    }));
    RunFor(0.5);
    EXPECT_EQ(screen.m_targetClubID, -1);
    EXPECT_TRUE(Usable(screen.m_btnMandate));
    EXPECT_TRUE(Usable(screen.m_btnRelease));

    const auto row = [&](int club) -> KZPCtrlItemAssosiationMember& {
        return screen.CurrentList().GetListItem(club)->Require<KZPCtrlItemAssosiationMember>();
    };
    EXPECT_EQ(Text(row(MyClub()).m_lblState), Word("leader"));
    EXPECT_FALSE(Shown(row(MyClub()).m_btnDetail));
    // The line break in the record's name must be gone from the item name as well as from the
    // label.
    EXPECT_EQ(row(901).GetItemName(), "CoastRangers");
    EXPECT_EQ(Text(row(901).m_lblName), "CoastRangers");
    EXPECT_EQ(Text(row(901).m_lblState), Word("subLeader"));
    EXPECT_EQ(Text(row(902).m_lblState), "");
    EXPECT_EQ(Text(row(902).m_lblLevel), "Lv.12");
    EXPECT_EQ(Text(row(902).m_lblContribution), "12,345");
    EXPECT_EQ(Text(row(902).m_lblNation), KZPGlobal::ParseClubNation("KR"));
    EXPECT_TRUE(Shown(row(902).m_btnDetail));
    const auto seen = [](int state, int value) {
        return StripMarkup(Format(KZPDataManager::GetString("friend", Format("state{0}", state)), value));
    };
    EXPECT_EQ(Text(row(901).m_lblConnect), seen(0, 0));
    EXPECT_EQ(Text(row(902).m_lblConnect), seen(1, 11));
    EXPECT_EQ(Text(row(903).m_lblConnect), seen(2, 1));
    EXPECT_EQ(Text(row(904).m_lblConnect), seen(3, 2));
    // Nine days are shown with the value 3, since the last state does not count any further.
    EXPECT_EQ(Text(row(905).m_lblConnect), seen(4, 3));

    // No one, or the user's own club, cannot be handed a role.
    auto& mandate = Popup<KZPCtrlPopupAssosiationMandate>(eCtrl::PopupAssoMandate);
    // Taking in the list has reset the target to -1, so there is no one to hand a role to,
    // although the button itself is usable.
    TapWhenReady("btnMandate");
    Frames();
    EXPECT_FALSE(mandate.GetObject().IsActive());
    screen.OnClickMemberList(MyClub());
    screen.OnClickMemberMandate();
    EXPECT_FALSE(mandate.GetObject().IsActive());

    // A tap on a row makes it the target.
    Tap("tabMembers/901");
    Frames(2);
    EXPECT_EQ(screen.m_targetClubID, 901);
    TapWhenReady("btnMandate");
    Frames();
    ASSERT_TRUE(mandate.GetObject().IsActive());
    EXPECT_EQ(Text(mandate.m_lblName), "CoastRangers");
    EXPECT_EQ(mandate.m_iChoice, 1);
    // The second tab stands for the leader's role, which the confirmation text then names.
    // Cancelling that question must not leave the first popup open.
    TapWhenReady("PopupAssoMandate/btnTab2");
    TapWhenReady("PopupAssoMandate/btnApply");
    Frames();
    EXPECT_EQ(VisibleText(RequireTarget("PopupMsg/lblContent")),
              StripMarkup(Format(KZPDataManager::GetPopupMessage("assosiationMandate"), "CoastRangers",
                                 Word("leader"))));
    TapWhenReady("PopupMsg/btnCancel");
    Frames();
    EXPECT_FALSE(mandate.GetObject().IsActive());

    // A member's card asks the server for that club.
    const int calls = server.CountCalls(eKZPMessage::ShortClubInfo);
    // Neither 0 nor 999 is in the list, so no request may go out. Counting the calls before and
    // after keeps the check independent of what was sent earlier.
    screen.OnClickMemberDetails(0);
    screen.OnClickMemberDetails(999);
    EXPECT_EQ(server.CountCalls(eKZPMessage::ShortClubInfo), calls);
    Tap("tabMembers/902/btnDetail");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::ShortClubInfo), calls + 1);
    EXPECT_EQ(ClubCardOpener::LastType(), ClubCardOpener::kAssociation);
    TakeErrors(); // the stand-in server knows no club card yet

    // A plain member's list leaves the roles alone.
    screen.OnReceiveAssociationInfo(MakeInfo(900, 901, 6, 2, 0), Me());
    screen.OnReceiveAssociationMemberList(Members({{902, "Kings"}}));
    EXPECT_FALSE(screen.m_btnMandate->IsEnabled());
    EXPECT_FALSE(screen.m_btnRelease->IsEnabled());

    screen.OnReceiveAssociationMemberList(Members({
        {MyClub(), "Harbour City", true},
        {901, "Coast Rangers", false, true, 700},
        {902, "Kings", false, false, 4'000},
        {903, "Pier FC", false, false, 90'000},
    }));
    RunFor(1);
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    MatchPicture(*this, "association-members", [&] {
        GoTo(eKZPPanel::Home);
        Fill();
        TapWhenReady("btnTab2");
        Screen().OnReceiveAssociationMemberList(Members({
            {MyClub(), "Harbour City", true},
            {901, "Coast Rangers", false, true, 700},
            {902, "Kings", false, false, 4'000},
            {903, "Pier FC", false, false, 90'000},
            {904, "Old Port", false, false, 900'000},
        }));
        RunFor(4);
    });
}

TEST_F(Association, SearchRowsAndTheShopFollowTheirRecords) {
    Fill();
    KZPPanelAssosiation& screen = Screen();
    TapWhenReady("btnTab3");
    Frames();
    CAssociationInfoList found;
    // Level 0 falls under the fixed limit of ten clubs, level 3 under the table's. The leader's
    // club id is what the rows are found by later.
    for (const auto& [leader, level, members] : {std::tuple{501, 0, 4}, std::tuple{502, 3, 22}}) {
        auto info = MakeInfo(leader, 0, members, level, 0);
        info->Set(Info::LeaderClubName, Format("Leader {0}", leader));
        found.rows.push_back(info);
    }
    screen.OnReceiveAssociationSearchList(found);
    Frames();
    const auto& first = screen.CurrentList().GetListItem(501)->Require<KZPCtrlItemAssosiation>();
    EXPECT_EQ(Text(first.m_lblCount), "4/10");
    EXPECT_EQ(first.GetItemName(), "Leader 501");
    const auto& second = screen.CurrentList().GetListItem(502)->Require<KZPCtrlItemAssosiation>();
    EXPECT_EQ(Text(second.m_lblCount),
              Format("22/{0}", KZPDataManager::inst().GetAssociationLevel(3).iLimitMember));
    EXPECT_EQ(Text(second.m_lblLevel), "Lv.3");
    const int calls = server.CountCalls(eKZPMessage::ShortClubInfo);
    Tap("tabSearch/502/btnContact");
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::ShortClubInfo), calls + 1);
    // The local server keeps no association, so it knows no such club.
    EXPECT_EQ(Toast(), KZPDataManager::GetServerErrorMessage(28'000'001));
    RunFor(4);
    TakeErrors();

    // An empty search is refused with its reason.
    TapWhenReady("btnFind");
    Frames();
    EXPECT_EQ(Toast(), StripMarkup(KZPDataManager::GetClientMessage(1)));
    RunFor(4);

    TapWhenReady("btnTab4");
    Frames();
    CShopList shop;
    // Item 104 has a limit of 0, which means none, so nine purchases do not close it. Item 122 has
    // one of three left, and 123 is used up at 3 of 3.
    for (const auto& [item, limit, bought] :
         {std::tuple{104, 0, 9}, std::tuple{122, 3, 2}, std::tuple{123, 3, 3}}) {
        auto& row = *shop.rows.emplace_back(std::make_shared<CShop>());
        row.Set(eKZPMSGShop::ItemID, item);
        row.Set(eKZPMSGShop::BuyLimitCount, limit);
        row.Set(eKZPMSGShop::BuyCount, bought);
    }
    screen.OnReceiveAssociationShopList(shop);
    Frames();
    const auto shopRow = [&](int item) -> KZPCtrlItemAssosiationShopList& {
        return screen.CurrentList().GetListItem(item)->Require<KZPCtrlItemAssosiationShopList>();
    };
    EXPECT_TRUE(shopRow(104).m_btnBuy->IsEnabled());
    EXPECT_TRUE(shopRow(122).m_btnBuy->IsEnabled());
    EXPECT_FALSE(shopRow(123).m_btnBuy->IsEnabled());
    const sDataItem& item = KZPDataManager::inst().GetItem(122);
    EXPECT_EQ(Text(shopRow(122).m_lblName),
              StripMarkup(Format("{0} x {1}", KZPDataManager::GetString("item", 122), item.G1)));
    EXPECT_EQ(Text(shopRow(122).m_lblPrice), Format("{0} {1}", item.iPrice, Word("contribute")));
    EXPECT_EQ(shopRow(122).m_sprIcon->GetSprite(), "icon_item_122");
    EXPECT_EQ(Text(screen.m_lblMyContribution), Format("{0} : 120", Word("myContribute")));

    // A purchase's record only updates the member's contribution.
    Tap("tabShop/122/btnBuy");
    Frames(2);
    // With a purchase pending, the next record is taken as its answer: the funds checked further
    // down keep 2,400 although that record says 77.
    EXPECT_EQ(screen.m_purcapurchasedItemID, 122);
    screen.OnReceiveAssociationInfo(MakeInfo(MyClub(), 0, 6, 2, 77), Me(1'020));
    Frames();
    EXPECT_EQ(Text(screen.m_lblMyContribution), Format("{0} : 1,020", Word("myContribute")));
    EXPECT_EQ(Toast(), StripMarkup(Format(KZPDataManager::GetClientMessage("purchase"),
                                          KZPDataManager::GetString("item", 122))));
    EXPECT_EQ(Text(screen.m_lblFunds), "2,400");

    // A member with no contribution can buy nothing.
    screen.m_iMyContribution = 0;
    // The list is handed over again after the contribution has changed, so that the rows judge
    // their buttons by the new value. Item 104 has no limit, so here it can be refused just for
    // lack of contribution.
    screen.OnReceiveAssociationShopList(shop);
    EXPECT_FALSE(shopRow(104).m_btnBuy->IsEnabled());
    RunFor(4);
    EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
}

// The cases stand at the edges where the state changes: under 11 minutes is 0, minutes up to an
// hour 1, hours up to a day 2, days up to three 3, and from three days on 4 with the value held at
// 3. Partial units are dropped, so 3,599 seconds give 59 minutes and 86,399 give 23 hours.
TEST(AssociationRules, LastConnectionByTheClock) {
    const struct {
        int seconds, state, value;
    } cases[] = {
        {0, 0, 0},       {659, 0, 0},    {660, 1, 11},           {3'599, 1, 59},     {3'600, 2, 1},
        {86'399, 2, 23}, {86'400, 3, 1}, {2 * 86'400 + 5, 3, 2}, {3 * 86'400, 4, 3}, {40 * 86'400, 4, 3},
    };
    for (const auto& each : cases) {
        const auto [state, value] = AssociationRules::LastConnection(each.seconds);
        EXPECT_EQ(state, each.state) << each.seconds;
        EXPECT_EQ(value, each.value) << each.seconds;
    }
    // Buff 1 at level 5 gives 2.5, half its level. Buffs are numbered 1 to 5, and the numbers just
    // outside that range, 0 and 6, give 0.
    EXPECT_EQ(AssociationRules::BuffBenefit(1, 5), 2.5);
    EXPECT_EQ(AssociationRules::BuffBenefit(0, 5), 0);
    EXPECT_EQ(AssociationRules::BuffBenefit(6, 5), 0);
}

} // namespace
} // namespace prxm2
