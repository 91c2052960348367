#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "live/teams/KZPLiveTeam.h"
#include "live/teams/TableTeams.h"
#include "match/amatch/KZPPanelMatchAMatch.h"
#include "match/start/KZPCtrlAuto.h"
#include "net/KZPWebServer.h"
#include "standins/server/Answer.h"
#include "tests/support/GameTest.h"
#include "tests/support/Records.h"
#include "tests/support/Targets.h"

namespace prxm2 {
namespace {

using Fault = InProcessServer::Fault;

// One row of an info reply. `cleared` is the highest level already won, so the level to play next
// is one more, up to the limit of 100: 5 gives 6, and 100 stays 100.
struct sNation {
    int nation;
    int tickets;
    int cleared;
};

class NationalTeams : public SignedInTest {
protected:
    static KZPPanelMatchAMatch& Screen() {
        return *KZPPanelManager::inst().GetPanel<KZPPanelMatchAMatch>(eKZPPanel::MatchAMatch);
    }
    static std::string Text(const Ref<Label>& label) { return StripMarkup(label->Text()); }

    // The order of the rows matters, since the screen's list and `m_iSelectedIndex` go by place.
    // The same nation may therefore stand in a reply more than once.
    static CATeamInfoList Nations(std::initializer_list<sNation> nations) {
        using enum eKZPMSGATeamInfo;
        CATeamInfoList list;
        for (const sNation& row : nations) {
            auto& info = *list.rows.emplace_back(std::make_shared<CATeamInfo>());
            info.Set(ATeamID, row.nation);
            info.Set(ATeamTicket, row.tickets);
            info.Set(ATeamLevel, row.cleared);
        }
        return list;
    }

    // Ranks follow the place in the list, from 1, and the score falls with them: the first club
    // gets 100 - 1 = 99. A club given twice makes two records. The name holds a backslash and an n
    // as two characters, which the ranking row is expected to drop.
    static CATeamRankerList Rankers(std::initializer_list<int> clubs) {
        using enum eKZPMSGATeamRanker;
        CATeamRankerList list;
        int rank = 0;
        for (const int club : clubs) {
            ++rank;
            AddRow(list, {{ClubID, club},
                          {ClubName, "Club\\n" + std::to_string(club)},
                          {ClubNation, "KR"},
                          {ClubEmblem, ""},
                          {ClubEmblemParam1, ""},
                          {ClubEmblemParam2, ""},
                          {ClubEmblemParam3, ""},
                          {Rank, rank},
                          {TotalLevel, 100 - rank}});
        }
        return list;
    }

    /// The server's next answer to the info request.
    void AnswerInfo(const CATeamInfoList& nations, const CATeamRankerList& rankers = {}, int exp = 0) {
        server.Spoil(eKZPMessage::ATeamInfo,
                     Fault::Reply(server::Answer().With(nations).With(rankers).WithParam(exp).ToJson(
                         eKZPMessage::ATeamInfo)));
    }

    // The answer has to be set first, since entering the screen sends the info request.
    void Open(const CATeamInfoList& nations, const CATeamRankerList& rankers = {}, int exp = 0) {
        AnswerInfo(nations, rankers, exp);
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchAMatch);
        UntilQuiet();
    }

    // Asks again while the screen stays open, so the new reply meets the levels, tickets and
    // selection of the last one. The cases about toasts and removed rows rely on this.
    void Refresh(const CATeamInfoList& nations, const CATeamRankerList& rankers = {}, int exp = 0) {
        AnswerInfo(nations, rankers, exp);
        KZPWebServer::inst().RequestATeamInfo();
        UntilQuiet();
    }

    // Item 204 is the pieces that make tickets, three to one. Callers name both 204 and 202, even
    // with a count of 0, so that there are two rows and no older count stays behind.
    static void SetItems(std::initializer_list<std::pair<int, int>> items) {
        using enum eKZPMSGInventory;
        CInventoryList list;
        // Two rows or more are the whole inventory.
        for (const auto& [item, count] : items) {
            auto& row = *list.rows.emplace_back(std::make_shared<CInventory>());
            row.Set(InventoryItemID, item);
            row.Set(InventoryItemCount, count);
            row.Set(InventoryItemCountLimit, 0);
        }
        KZPClubManager::inst().SetInvenInfo(list);
    }

    static std::string Toast(std::string_view control = "SystemMsg") {
        return VisibleText(RequireTarget(std::string(control) + "/lblMessage"));
    }

    /// The arguments of the last such call, as the server reads them.
    std::string Arguments(eKZPMessage message) const {
        // Walks back from the newest request, so an earlier call of the same kind is not taken for
        // the last. The form names the message by its enum number in decimal, and its data must be
        // decrypted before it can be searched. With no such call the result is empty.
        for (auto request = server.Requests().rbegin(); request != server.Requests().rend(); ++request) {
            if (request->form->Find("Message") == std::to_string(static_cast<int>(message)))
                return KZPGlobal::Decrypt(request->form->Find("Data").value_or(""));
        }
        return "";
    }

    static int FirstNation() { return KZPDataManager::inst().m_mapAMatch.begin()->iNation; }
};

// The bonus grows by one for every 30 levels and the gauge shows the rest: 59 cleared gives 59 /
// 30 = 1 and 29 / 30, and 60 gives 2 and an empty gauge. With 100 cleared the ladder is at its
// end: the next level stays 100, the first-clear reward is hidden, and the gauge remains that of
// 99, so 9 / 30 and not 10 / 30.
TEST_F(NationalTeams, TheLadderShowsTheNextLevelItsBonusAndItsFirstClear) {
    struct sCase {
        int cleared;
        std::string rowLevel;
        int next;
        bool max;
        bool firstClear;
        std::string milestone;
        std::string bonus;
        float gauge;
    };
    const std::string stat =
        KZPDataManager::GetString("ability", KZPDataManager::inst().GetAMatch(FirstNation()).iGainedStat);
    const sCase cases[] = {
        {0, "Lv.1", 1, false, true, "Lv.30", stat + " +0", 0},
        {59, "Lv.60", 60, false, true, "Lv.60", stat + " +1", 29.f / 30},
        {60, "Lv.61", 61, false, true, "Lv.90", stat + " +2", 0},
        {99, "Lv.100", 100, false, true, "Lv.120", stat + " +3", 9.f / 30},
        {100, "Lv.100", 100, true, false, "Lv.120", stat + " +3", 9.f / 30},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.cleared);
        Open(Nations({{FirstNation(), 1, c.cleared}}));
        KZPPanelMatchAMatch& screen = Screen();
        EXPECT_EQ(Text(screen.m_listNation->GetListItem(0)->Require<KZPCtrlItemNation>().m_lbLevel),
                  c.rowLevel);
        EXPECT_EQ(screen.m_iCurLevel, c.next);
        EXPECT_EQ(screen.m_iSelectedLevel, c.next);
        EXPECT_EQ(screen.m_rootMax->IsActive(), c.max);
        EXPECT_EQ(screen.m_rootLevelReward->IsActive(), c.firstClear);
        EXPECT_EQ(Text(screen.m_lblStatLevel), c.milestone);
        EXPECT_EQ(Text(screen.m_lblAppliedStat), c.bonus);
        EXPECT_NEAR(screen.m_sprStatGage->Value(), c.gauge, 1e-4);
        KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
        UntilQuiet();
    }
}

TEST_F(NationalTeams, TheLevelChoiceStaysBetweenOneAndTheNextLevelAndGrowsTheOpponent) {
    Open(Nations({{FirstNation(), 1, 5}}));
    KZPPanelMatchAMatch& screen = Screen();
    const std::string strongest = Text(screen.m_lblAiblity);
    // With 5 cleared the choice starts at 6, the top of its range, so a tap up must leave it
    // there.
    Tap("btnLevelUp");
    EXPECT_EQ(screen.m_iSelectedLevel, 6);
    EXPECT_TRUE(screen.m_rootLevelReward->IsActive());
    // Five taps lead from level 6 to level 1; the other two check that the choice stops there.
    for (int step = 0; step < 7; ++step)
        Tap("btnLevelDown");
    EXPECT_EQ(screen.m_iSelectedLevel, 1);
    EXPECT_EQ(Text(screen.m_lblSelectedLevel), "Lv.1");
    EXPECT_FALSE(screen.m_rootLevelReward->IsActive());
    EXPECT_LT(std::stoi(Text(screen.m_lblAiblity)), std::stoi(strongest));

    // Level 6 deals its five extra points to attack, defence, technique and physical in turn.
    CClubInfo club;
    // The opponent's ID holds both nation and level: the nation times `kNationIdFactor`, plus the
    // level less one. Level 6 thus adds 5, and the fifth point goes back to attack, which gives 2,
    // 1, 1, 1.
    club.Set(eKZPMSGClubInfo::ID, FirstNation() * kNationIdFactor + 5);
    const auto players = CreateAMatchTeam(club);
    ASSERT_EQ(players.size(), 18u);
    using enum eKZPMSGPlayer;
    EXPECT_EQ(players[0]->Ints<4>(Attack), (std::array{2, 1, 1, 1}));
    club.Set(eKZPMSGClubInfo::ID, FirstNation() * kNationIdFactor);
    EXPECT_EQ(CreateAMatchTeam(club)[17]->Ints<4>(Attack), (std::array{0, 0, 0, 0}));
}

TEST_F(NationalTeams, TicketsBonusAndRankingFollowTheReply) {
    const int own = KZPClubManager::inst().GetClubID();
    SetItems({{204, 7}, {202, 0}});
    // The user's club stands fourth and again eleventh, so eleven records should give ten rows.
    // Experience of 250 against the 100 needed is enough for the bonus, and the gauge shows what
    // is left over: 250 - 2 * 100 = 50, or half.
    Open(Nations({{FirstNation(), 1, 0}}), Rankers({1, 2, 3, own, 5, 6, 7, 8, 9, 10, own}), 250);
    KZPPanelMatchAMatch& screen = Screen();
    EXPECT_EQ(Text(screen.m_lblTicketCount), "7 / 3");
    for (const Ref<Button>& button : screen.m_btnDistribute)
        EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(Text(screen.m_lblBounsExp), "EXP 250 / 100");
    EXPECT_TRUE(screen.m_btnGetBonus->IsActive());
    EXPECT_FLOAT_EQ(screen.m_sprBounsExpGage->Value(), 0.5f);

    // The user's club, sent once more at the end, is listed once, and marked.
    EXPECT_EQ(screen.m_ctrlViewRank->GetVisibleChildCount(), 10);
    const auto& ownRow = screen.m_ctrlViewRank->GetListItem(own)->Require<KZPCtrlItemRankFriend>();
    EXPECT_EQ(ownRow.GetItemName(), "Club" + std::to_string(own));
    EXPECT_EQ(ownRow.m_lblRank->color.g, 0);
    EXPECT_EQ(ownRow.m_sprCheckMark->color.a, 1);
    const auto& first = screen.m_ctrlViewRank->GetListItem(1)->Require<KZPCtrlItemRankFriend>();
    EXPECT_TRUE(first.m_trmTropy[0]->IsActive());
    EXPECT_EQ(first.m_sprCheckMark->color.a, 0);
    EXPECT_EQ(Text(first.m_lblScore), "99P");

    // Below the first ten, the user's own row is the eleventh.
    Refresh(Nations({{FirstNation(), 1, 0}}), Rankers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, own}), 20);
    EXPECT_EQ(screen.m_ctrlViewRank->GetVisibleChildCount(), 11);
    EXPECT_NE(screen.m_ctrlViewRank->GetListItem(own), nullptr);
    EXPECT_FALSE(screen.m_btnGetBonus->IsActive());

    SetItems({{204, 2}, {202, 0}});
    Refresh(Nations({{FirstNation(), 1, 0}}));
    EXPECT_FALSE(screen.m_btnDistribute[0]->IsEnabled());
}

TEST_F(NationalTeams, NewTicketsAndClearedLevelsAreToldOnceAndRowsAddedLaterAreNot) {
    Open(Nations({{FirstNation(), 1, 3}}));
    KZPPanelMatchAMatch& screen = Screen();
    ASSERT_TRUE(screen.teamLevel);
    EXPECT_EQ(*screen.teamLevel, std::vector<int>{4});

    // A longer reply: the new row is taken note of, without a toast.
    Refresh(Nations({{FirstNation(), 3, 3}, {FirstNation(), 0, 7}}));
    // Tickets went from 1 to 3, and the toast tells the difference, 2.
    EXPECT_THAT(Toast(), testing::HasSubstr("2"));
    EXPECT_EQ(*screen.teamLevel, (std::vector<int>{4, 8}));
    EXPECT_THAT(FindTargets("SystemObtained/lblMessage"), testing::IsEmpty());
    EXPECT_TRUE(screen.m_listNation->GetListItem(1)->Require<KZPCtrlItemNation>().m_trmClose->IsActive());

    // The second row is known by now, with 8 as its next level, so its change to 9 counts as a
    // newly cleared level and is told. Rows are compared by place, as both carry the same nation
    // here.
    Refresh(Nations({{FirstNation(), 3, 3}, {FirstNation(), 0, 8}}));
    EXPECT_EQ(*screen.teamLevel, (std::vector<int>{4, 9}));
    EXPECT_THAT(Toast("SystemObtained"), testing::HasSubstr("5 GP"));
}

TEST_F(NationalTeams, TheOpponentIsTheChosenLevelOfTheNationWithAFlagEmblem) {
    SetItems({{204, 0}, {202, 3}});
    Open(Nations({{FirstNation(), 2, 4}}));
    KZPPanelMatchAMatch& screen = Screen();
    // With 4 cleared the choice opens at 5, and one tap down makes it 4, hence the 3 added to the
    // nation's part of the ID below.
    Tap("btnLevelDown");
    screen.OnSetOpponentTeam();
    const auto& club = *KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo;
    using enum eKZPMSGClubInfo;
    const sDataAMatch& team = KZPDataManager::inst().GetAMatch(FirstNation());
    EXPECT_EQ(club.Int(ID), FirstNation() * kNationIdFactor + 3);
    EXPECT_EQ(club.Text(Nation), team.szNationCode);
    EXPECT_EQ(club.Text(Emblem), "flag_" + std::to_string(FirstNation()));
    EXPECT_EQ(club.Text(EmblemParam2), "FFFFFF");
    EXPECT_EQ(club.Text(EmblemParam1).size(), 6u);
    EXPECT_EQ(club.Int(Captain), team.iRole[0]);
    EXPECT_EQ(club.Text(CP), "0");
    EXPECT_FALSE(club.Text(Uniform).empty());
    EXPECT_TRUE(club.Text(CreateTime).empty());
}

TEST_F(NationalTeams, AutoPlayNeedsTicketsAndStopsWhenTheMatchPointsAreShort) {
    SetItems({{204, 0}, {202, 0}});
    Open(Nations({{FirstNation(), 0, 0}, {FirstNation(), 2, 0}}));
    KZPPanelMatchAMatch& screen = Screen();
    // The first row is chosen on opening. It has no ticket and item 202 is at 0, so the start
    // button is disabled and switching auto play on is refused with a message.
    EXPECT_FALSE(screen.m_btnStart->IsEnabled());
    screen.OnToogleAutoPlay(1);
    EXPECT_FALSE(screen.m_bAutoPlay);
    EXPECT_EQ(Toast(), KZPDataManager::GetClientMessage("notEnoughAuto"));

    // Item 202 now counts 4 and the second nation has two tickets, so start and auto play are both
    // allowed. What falls short from here on is the match points, set to 9 before the start.
    SetItems({{204, 0}, {202, 4}});
    screen.OnClickNationItem(1);
    EXPECT_TRUE(screen.m_btnStart->IsEnabled());
    screen.OnToogleAutoPlay(1);
    EXPECT_TRUE(screen.m_bAutoPlay);
    SetClubFields({{eKZPMSGClubInfo::MP, 9}});
    Tap("btnStart");
    EXPECT_TRUE(KZPCtrlAuto::IsAutoEnable());
    // Auto play is switched on with the confirm already open, so its indicator keeps to the small view.
    EXPECT_THAT(FindTargets("PopupAuto/compact"), testing::SizeIs(1));
    EXPECT_THAT(FindTargets("PopupAuto/full"), testing::IsEmpty());
    TapWhenReady("btnOK");
    // Leaves time for a request to go out, so that the count of zero below means something.
    RunFor(0.5);
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());
    EXPECT_EQ(server.CountCalls(eKZPMessage::ATeamMatchTeamInfo), 0);
}

// The last ticket of the nation went on the previous auto match: the server refuses the next opponent.
TEST_F(NationalTeams, AutoPlayStopsWhenTheServerRefusesTheOpponent) {
    const int own = KZPClubManager::inst().GetClubID();
    // The tickets are taken away on the server, so the refusal is its own and not a prepared
    // reply.
    server.Game().Edit([own](server::World& world) {
        world.db.Run("UPDATE national_team SET ATeamTicket = 0 WHERE club = ?", {own});
    });
    SetItems({{204, 0}, {202, 2}});
    // Auto play is on before the screen opens, so the screen asks for an opponent by itself,
    // without a tap.
    KZPCtrlAuto::SetAutoEnable(true);
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchAMatch);
    UntilQuiet();
    RunFor(5.5);
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::ATeamMatchTeamInfo), 1);
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());
    // Longer than the wait in which the first request went out, so a retry would show as a second
    // call.
    RunFor(6);
    EXPECT_EQ(server.CountCalls(eKZPMessage::ATeamMatchTeamInfo), 1);
    EXPECT_EQ(server.CountCalls(eKZPMessage::MatchStart), 0);
}

// A club without its squad is no side to play: auto play stops rather than meet the same refusal again.
TEST_F(NationalTeams, AutoPlayStopsWhenTheMatchCannotBePutTogether) {
    SetItems({{204, 0}, {202, 3}});
    Open(Nations({{FirstNation(), 2, 4}}));
    // The squad is emptied after the screen has opened with tickets and item 202 in place, so the
    // missing players are what stops the match.
    KZPClubManager::inst().ReplaceMyPlayerList(std::make_shared<CPlayerList>());
    KZPCtrlAuto::SetAutoEnable(true);
    Screen().OnSetOpponentTeam();
    UntilQuiet();
    EXPECT_FALSE(KZPCtrlAuto::IsAutoEnable());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("unfit to play")));
    EXPECT_EQ(server.CountCalls(eKZPMessage::MatchStart), 0);
    EXPECT_EQ(server.CountCalls(eKZPMessage::AutoMatch), 0);
}

// Every three pieces make a ticket; "all" hands out as many as the pieces make, and the nation list follows.
TEST_F(NationalTeams, HandingOutAllPiecesSendsAsManyTicketsAsTheyMake) {
    const int own = KZPClubManager::inst().GetClubID();
    server.Game().Edit([own](server::World& world) {
        world.db.Run("UPDATE national_team SET ATeamTicket = 0 WHERE club = ?", {own});
        world.db.Run("UPDATE inventory SET amount = 7 WHERE club = ? AND item = 204", {own});
    });
    // The edit changed the server's database and not the client's copy, so the client has to ask
    // for the item before the screen opens.
    KZPWebServer::inst().RequestInventoryItemList(204);
    UntilQuiet();
    ASSERT_EQ(KZPClubManager::inst().GetInvenCount(204), 7);
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchAMatch);
    UntilQuiet();
    EXPECT_EQ(Text(Screen().m_lblTicketCount), "7 / 3");
    // Counted after the opening's own request, so the one call more below is the reload that
    // follows the handing out.
    const int infoCalls = server.CountCalls(eKZPMessage::ATeamInfo);

    Tap("btnDistributeAll");
    UntilQuiet();
    // 7 pieces make 7 / 3 = 2 tickets, which spend 6 and leave 1.
    EXPECT_THAT(Arguments(eKZPMessage::ATeamTicket), testing::HasSubstr("\"Count\":2"));
    EXPECT_EQ(KZPClubManager::inst().GetInvenCount(204), 1);
    EXPECT_EQ(Text(Screen().m_lblTicketCount), "1 / 3");
    EXPECT_EQ(server.CountCalls(eKZPMessage::ATeamInfo), infoCalls + 1);
    int tickets = 0;
    for (const auto& row : Screen().m_cATeamInfoList->rows)
        tickets += row->Int(eKZPMSGATeamInfo::ATeamTicket);
    EXPECT_EQ(tickets, 2);
    EXPECT_FALSE(Screen().m_btnDistribute[0]->IsEnabled());
}

// Until the server has named the nations there is nothing to play or to hand out, and the next reply that
// names them opens the way.
TEST_F(NationalTeams, NothingIsPlayedOrHandedOutBeforeTheNationsArrive) {
    SetItems({{204, 7}, {202, 0}});
    // An error result takes the place of the reply, so the screen opens without a nation. The 7
    // pieces would pay for two tickets, yet the buttons must stay disabled.
    server.Spoil(eKZPMessage::ATeamInfo, Fault::Result(eKZPMessage::ATeamInfo, 1));
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::MatchAMatch);
    UntilQuiet();
    KZPPanelMatchAMatch& screen = Screen();
    EXPECT_FALSE(screen.m_btnStart->IsEnabled());
    for (const Ref<Button>& button : screen.m_btnDistribute)
        EXPECT_FALSE(button->IsEnabled());
    Tap("btnLevelUp");
    UntilQuiet();

    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
    UntilQuiet();
    Open(Nations({{FirstNation(), 1, 0}}));
    EXPECT_TRUE(screen.m_btnStart->IsEnabled());
    EXPECT_TRUE(screen.m_btnDistribute[0]->IsEnabled());
}

TEST_F(NationalTeams, AShorterReplyRemovesTheRowsItNoLongerNamesAndKeepsTheChoiceInRange) {
    SetItems({{204, 3}, {202, 0}});
    Open(Nations({{FirstNation(), 0, 0}, {FirstNation(), 0, 0}, {FirstNation(), 2, 5}}));
    KZPPanelMatchAMatch& screen = Screen();
    Tap("nationRows/2");
    ASSERT_EQ(screen.m_iSelectedIndex, 2);
    EXPECT_TRUE(screen.m_btnStart->IsEnabled());

    Refresh(Nations({{FirstNation(), 0, 3}}));
    EXPECT_EQ(screen.m_listNation->GetVisibleChildCount(), 1);
    EXPECT_EQ(screen.m_listNation->GetListItem(1), nullptr);
    // The chosen row 2 is gone, so the choice falls back to the first, whose 3 cleared levels give
    // level 4 and which has no ticket.
    EXPECT_EQ(screen.m_iSelectedIndex, 0);
    EXPECT_EQ(screen.m_iCurLevel, 4);
    EXPECT_FALSE(screen.m_btnStart->IsEnabled());

    // With no nation left, nothing is chosen and nothing can be played.
    Refresh(Nations({}));
    EXPECT_EQ(screen.m_listNation->GetVisibleChildCount(), 0);
    EXPECT_FALSE(screen.m_btnStart->IsEnabled());
    EXPECT_FALSE(screen.m_btnDistribute[0]->IsEnabled());
    Tap("btnLevelUp");
    // Called directly, past the disabled start button, to show that the confirm itself sends no
    // request without a nation.
    screen.OnPopupOK(3);
    UntilQuiet();
    EXPECT_EQ(server.CountCalls(eKZPMessage::ATeamMatchTeamInfo), 0);
}

TEST_F(NationalTeams, TheTextsSetFromCodeFollowTheLanguage) {
    Open(Nations({{FirstNation(), 1, 0}}));
    KZPPanelMatchAMatch& screen = Screen();
    const std::string name = Text(screen.m_lblNation);
    const std::string stat = Text(screen.m_lblAppliedStat);

    // The screen stays open through the change, so its labels must renew themselves. The
    // inequality checks rule out texts that are the same in both languages, which would prove
    // nothing.
    KZPDataManager::SetCurrentLang(eDataString::KOR);
    EXPECT_EQ(Text(screen.m_lblNation), KZPDataManager::GetString("nation", FirstNation()));
    EXPECT_NE(Text(screen.m_lblNation), name);
    EXPECT_NE(Text(screen.m_lblAppliedStat), stat);
    // Checks the way back, and leaves the shared language setting as the case found it.
    KZPDataManager::SetCurrentLang(eDataString::ENG);
    EXPECT_EQ(Text(screen.m_lblNation), name);
}

} // namespace
} // namespace prxm2
