/*
 * Checks the cards from the data behind them to what the screen shows: portraits, faces, sorting,
 * the list popup, the ability panel and the radar. Cards reach the club through received player
 * lists, which the card manager turns into a sorted list of indexes and a slot for each player.
 * Tests of the manager read those two directly, while tests of the controls load their layouts,
 * let frames run and read the labels. Time matters to both, since new lists, drop-downs and
 * training countdowns take effect as it passes.
 */
#include <gmock/gmock.h>

#include "club/Abilities.h"
#include "club/ability/KZPAbilityGraph.h"
#include "club/ability/KZPCtrlAbilityElement.h"
#include "club/ability/KZPCtrlPlayerAbility.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/portraits/Portraits.h"
#include "core/KZPDataManager.h"
#include "engine/draw/Sprites.h"
#include "engine/scene/Time.h"
#include "tests/support/CardRun.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;
using testing::ElementsAre;

// Shirt numbers 1, 2, 8 and 9 of the first nation.
constexpr int kKeeper = 10101;
constexpr int kDefender = 10102;
constexpr int kMidfielder = 10108;
constexpr int kForward = 10109;

// The given fields are set last and so replace the defaults, as when a test puts the card in
// training with Formation 999.
CPlayer Card(int licence, std::initializer_list<std::pair<Field, int>> fields = {}) {
    CPlayer card;
    card.Set(Field::ID, 7);
    card.Set(Field::License, licence);
    card.Set(Field::Formation, static_cast<int>(eKZPFormation::Reserve));
    for (const auto& [field, value] : fields)
        card.Set(field, value);
    return card;
}

class CardsTest : public testing::Test, public CardRun {
protected:
    CardsTest() : CardRun({1280, 590}) {}

    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    static KZPCardManager& Cards() { return KZPCardManager::inst(); }

    /// Gives the club these cards in place of its reserve. Their ids count from 1.
    void SetReserve(std::vector<CPlayer> cards) {
        // The squad's rows stay in front and the new cards follow in the order given. Their ids
        // replace the 7 that each card was made with.
        ReceivePlayers([&](Players& rows) {
            std::erase_if(rows, [](const auto& row) { return !IsSquadSlot(row->Int(Field::Formation)); });
            for (int id = 1; CPlayer & card : cards) {
                card.Set(Field::ID, id++);
                rows.push_back(std::make_shared<CPlayer>(card));
            }
        });
    }

    // The sorted list holds indexes into the club's list, which shift when a row goes, so the
    // tests compare ids.
    static std::vector<int> SortedIDs() {
        std::vector<int> ids;
        for (const int index : Cards().m_listSorted)
            ids.push_back(KZPClubManager::inst().GetPlayerbyIndex(index)->Int(Field::ID));
        return ids;
    }

    KZPCtrlCard& Detail() {
        return Load(R"(<Include file="club/cards/detail.xml"/>)").Require<KZPCtrlCard>();
    }
};

TEST_F(CardsTest, EveryFootballerHasAPortraitAndOthersTheSilhouette) {
    for (const sDataPlayer& player : KZPDataManager::inst().m_mapPlayer) {
        ASSERT_EQ(PortraitOf(player.iLicenseID), std::to_string(player.iLicenseID));
    }
    // A licence that no footballer has gets the shared portrait, which must itself exist as a
    // sprite.
    EXPECT_EQ(PortraitOf(4711), "10000");
    EXPECT_TRUE(Sprites::Has("10000"));
}

TEST_F(CardsTest, ACardShowsTheGroupOfItsPositionAndFallsBackOnTheTable) {
    KZPCtrlCard& card = Detail();
    for (const auto& [licence, title] :
         {std::pair{kKeeper, "GK"}, {kDefender, "DEF"}, {kMidfielder, "TEH"}, {kForward, "ATK"}}) {
        // The defender's title shows that position picks the group, as his attack bonus is the
        // larger one. The card carries no name, so the label takes it from the table.
        const CPlayer player = Card(licence, {{Field::BaseDefense, 20}, {Field::BaseAttack, 40}});
        card.SetPlayerData(player, false);
        EXPECT_EQ(card.m_ctrlMainStat->m_lblTitle->Text(), title);
        EXPECT_EQ(card.m_ctrlMainStat->m_lblStat1->Text(),
                  std::to_string(KZPGlobal::GetHighestAbility(player)));
        // The last two digits of the licence are the shirt number: 10109 wears 9.
        EXPECT_EQ(card.m_iBackNumber, licence % 100);
        EXPECT_EQ(card.m_lblName->Text(), KZPDataManager::inst().GetPlayerName(licence, eNameType::display));
    }

    CExchangePlayer offer;
    // An offer's fields go by place. Its strength of 47 is shown as sent, not worked out from the
    // footballer, and the closing 2 picks the text bidStatus2.
    offer.param = {"55", std::to_string(kForward), "47", "3", "1000", "2"};
    card.SetPlayerDataByExchange(offer, nullptr, nullptr);
    EXPECT_EQ(card.Name(), "55");
    EXPECT_EQ(card.m_ctrlMainStat->m_lblStat1->Text(), "47");
    EXPECT_EQ(card.m_lblState->Text(), KZPDataManager::GetString("label", "bidStatus2"));
}

TEST_F(CardsTest, TrainingEndsOnTimeEvenOnACardThatWasHiddenOrRefilled) {
    KZPCtrlCard& card = Detail();
    // Countdowns run from this moment, not from when a card is filled.
    Cards().m_fLastUpdateTime = Time::Now();
    card.SetPlayerData(Card(kForward, {{Field::Formation, 999}, {Field::TrainingCool, 1}}), false);
    // Refilling must drop the first player's countdown, or its end after one second would
    // overwrite the label of a card in reserve.
    card.SetPlayerData(Card(kForward), false);
    RunFor(2);
    EXPECT_EQ(card.m_lblState->Text(), "Reserve");

    card.Hide();
    // Two of the four seconds are already gone. After 1.5 more the clock stands at 3.5, still in
    // training, and one more second makes 4.5, which is past the end.
    card.SetPlayerData(Card(kForward, {{Field::Formation, 999}, {Field::TrainingCool, 4}}), false);
    card.Show();
    RunFor(1.5);
    EXPECT_EQ(card.m_lblState->Text(), "In training");
    RunFor(1);
    EXPECT_EQ(card.m_lblState->Text(), "Training done");
}

TEST_F(CardsTest, EqualCardsStandByPositionThenNameThenListOrder) {
    std::vector cards{Card(kKeeper), Card(kForward), Card(kForward), Card(kForward),
                      Card(kDefender, {{Field::Potential, 9}, {Field::Formation, 999}})};
    cards[1].Set(Field::Name, "Zed");
    SetReserve(cards);

    // Card 5 leads with its potential of 9; the rest are equal. Forwards come before the keeper,
    // the two with the table's name come before Zed, and 3 stays ahead of 4 by its place in the
    // list.
    Cards().SortCard(eCardSortPos::Reserve, eCardSortType::PotenHigh);
    EXPECT_THAT(SortedIDs(), ElementsAre(5, 3, 4, 2, 1));
    // Turning the order round moves card 5 to the end but does not reverse the ties.
    Cards().SortCard(eCardSortPos::Reserve, eCardSortType::PotenLow);
    EXPECT_THAT(SortedIDs(), ElementsAre(3, 4, 2, 1, 5));
    Cards().SortCard(eCardSortPos::Squad, eCardSortType::AbilHigh);
    EXPECT_EQ(SortedIDs().size(), 18u);
    Cards().SortCard(eCardSortPos::GK, eCardSortType::AbilHigh);
    EXPECT_THAT(SortedIDs(), testing::AllOf(testing::Contains(1), testing::Not(testing::Contains(2))));
}

TEST_F(CardsTest, OnlyAnAnnouncedListOfTheSamePlayersIsRefreshedInPlace) {
    SetReserve({Card(kForward), Card(kDefender)});
    Frames(2);
    const std::vector<int> before = SortedIDs();

    // The flag announces that the next list changes properties alone. It holds when the players
    // are the same, and reading it does not use it up.
    Cards().m_bChangedJustProperty = true;
    ReceivePlayers([](Players& rows) { rows.back()->Set(Field::BaseDefense, 90); });
    EXPECT_TRUE(Cards().bChangedJustProperty());
    EXPECT_TRUE(Cards().bChangedJustProperty()) << "a second reader";
    EXPECT_EQ(SortedIDs(), before);

    Cards().m_bChangedJustProperty = true;
    // The row before the last is the forward with id 1. Without him the players differ, so the
    // announcement is overruled and the list is sorted afresh.
    ReceivePlayers([](Players& rows) { rows.erase(rows.end() - 2); });
    EXPECT_FALSE(Cards().bChangedJustProperty());
    EXPECT_EQ(SortedIDs().size(), before.size() - 1);
    EXPECT_EQ(SortedIDs().front(), 2);
}

TEST_F(CardsTest, UnsavedSlotsFollowTheirPlayersIntoANewList) {
    SetReserve({Card(kForward), Card(kForward), Card(kDefender)});
    const eKZPFormation slot = Cards().m_listFMT[5];
    // The squad fills indexes 0 to 17 and the three reserves 18 to 20. The swap gives the squad's
    // slot to index 19 and the reserve to index 5, without telling the host.
    Cards().SwapFMT(5, 19);
    ReceivePlayers([](Players& rows) {
        rows.back()->Set(Field::Formation, 999);
        // Removing index 18 moves the other two down by one. The unsaved slot must follow its
        // player to 18, and the last card, now at 19, shows the training that the new list
        // brought.
        rows.erase(rows.begin() + 18);
    });
    EXPECT_EQ(Cards().m_listFMT[5], eKZPFormation::Reserve);
    EXPECT_THAT(std::span(Cards().m_listFMT).subspan(18), ElementsAre(slot, eKZPFormation::Training));
}

TEST_F(CardsTest, TheListFiltersAndOrdersThroughItsDropDownsAndPassesTapsOn) {
    FillClub(200);
    KZPCtrlPopupPlayerList& list = OpenCardList(1);
    // The pauses give the drop-down time to open before its entry is tapped, and the list time to
    // settle afterwards.
    const auto choose = [&](std::string_view dropDown, std::string_view entry) {
        Tap(dropDown);
        RunFor(0.3);
        Tap(entry);
        RunFor(0.3);
    };
    choose("filter", R"("Line-up")");
    choose("order", R"("Potential ▲")");
    // The line-up is the ids 1001 to 1018, so 1019 must be gone. The count still starts with all
    // 200 cards of the club, whatever the filter.
    EXPECT_EQ(FindTargets("1019").size(), 0u);
    EXPECT_EQ(SortedIDs().front(), 1012);
    EXPECT_TRUE(VisibleText(RequireTarget("PopupPlayerList/lblCount")).starts_with("200/"));

    // The last card has no face until it is scrolled into view.
    const std::string last = std::to_string(SortedIDs().back());
    EXPECT_TRUE(FindTargets(last + "/lblName").empty());
    Reveal(last);
    Tap(last);
    EXPECT_EQ(list.m_selectedInList->GetID(), SortedIDs().back());
    EXPECT_EQ(VisibleText(RequireTarget("cards/" + last + "/lblName")), list.m_selectedInList->GetName());
    EXPECT_FALSE(list.m_btnDetail->IsShown());

    // With no reserve left, that filter finds nothing and the list shows its notice instead.
    SetReserve({});
    Cards().SetSort1(eCardSortPos::Reserve);
    Frames(3);
    EXPECT_EQ(FindTargets("noCards").size(), 1u);
}

// The list shows while it sorts and makes its cards; bad data must not leave it over another screen.
TEST_F(CardsTest, AListThatBadDataStopsShowsNoMore) {
    FillClub(20);
    KZPCtrlPopupPlayerList& list = OpenCardList(1);
    // Closed first, so that the refresh itself would be what shows it again.
    list.OnClickExit();
    CClubInfo& club = *KZPClubManager::inst().m_cMyClubInfo;
    // The text is accepted here and fails later, where a number is needed.
    club.Set(eKZPMSGClubInfo::PlayerMaxCount, "spoilt");
    EXPECT_THROW(list.OnSetPlayerList(false), DataError);
    EXPECT_FALSE(list.GetObject().IsActive());

    // The same rule on the way in: opening the list may throw, but must not leave it active.
    club.Set(eKZPMSGClubInfo::CollectionAttack, "spoilt");
    EXPECT_THROW(OpenCardList(1), DataError);
    EXPECT_FALSE(list.GetObject().IsActive());
}

// Puts each kind of card on one sheet and fills them all with the same player, so that a label too
// narrow in one layout is found whichever card it is on.
TEST_F(CardsTest, EveryKindOfCardIsReadableInEveryLanguage) {
    FillClub(40);
    OpenCardList(0).SetSelectedPreview(0);
    Object& sheet =
        Load(R"(<Column component="KZPCtrlPlayerAbility" width="860" anchor="start" pad="16" gap="8">
        <Row gap="16">
          <Include file="club/cards/detail.xml"/><Include file="club/cards/preview.xml"/>
          <Include file="club/cards/slot.xml"/><Include file="club/ability/graph.xml"/>
        </Row>
        <Row gap="16"><Include file="club/cards/slim.xml" width="280"/><Include file="club/cards/list.xml" width="300"/></Row>
        <Include file="club/ability/stats.xml" columns="4" width="640" height="168"/>
      </Column>)");
    const auto show = [&](const CPlayer& player) {
        for (KZPCtrlCard* card : sheet.GetAllBelow<KZPCtrlCard>())
            card->SetPlayerData(player, false);
        sheet.Require<KZPCtrlPlayerAbility>().SetPlayerAbility(player);
        EXPECT_THAT(UnreadableLabels(), testing::IsEmpty());
    };
    // The list is opened again after each change of language, so its own labels are checked in
    // that language as well.
    for (int language = 0; language < 6; ++language) {
        KZPDataManager::SetCurrentLang(static_cast<eDataString>(language));
        OpenCardList(0);
        for (const int licence : {kKeeper, kForward})
            show(Card(licence, {{Field::Formation, 999},
                                {Field::Defense, 88},
                                {Field::Attack, 88},
                                {Field::Potential, 50}}));
    }

    // The longest name is the hardest to fit. Length is counted in bytes, and a two-digit number
    // takes up its share of the room.
    KZPDataManager::SetCurrentLang(eDataString::ENG);
    const KZPDataManager& data = KZPDataManager::inst();
    const auto length = [&](const sDataPlayer& row) {
        return data.GetPlayerName(row.iLicenseID, eNameType::display).size();
    };
    show(Card(std::ranges::max_element(data.m_mapPlayer, {}, length)->iLicenseID, {{Field::No, 28}}));
}

// Stats come in groups of six, so stat 6 opens group 2, defence, and stat 24 opens group 5,
// goalkeeping. A keeper's panel lacks the former and an outfield player's the latter, and the same
// Defense field feeds whichever is shown.
TEST_F(CardsTest, TheAbilityPanelLeavesOutTheGroupThatIsOfNoUse) {
    auto& panel = Load(R"(<Column component="KZPCtrlPlayerAbility">
        <Include file="club/ability/groups.xml"/><Include file="club/ability/stats.xml" grow="1"/></Column>)")
                      .Require<KZPCtrlPlayerAbility>();
    panel.SetPlayerAbility(Card(kKeeper, {{Field::Defense, 3}}));
    EXPECT_TRUE(FindTargets("stat6").empty() && FindTargets("group2").empty());
    EXPECT_EQ(VisibleText(RequireTarget("stat24/lblAddStat")), "(+3)");
    // A stat without a bonus has an empty label, not a zero in brackets.
    EXPECT_EQ(VisibleText(RequireTarget("stat0/lblAddStat")), "");

    panel.SetPlayerAbility(Card(kDefender, {{Field::Defense, -2}}));
    EXPECT_TRUE(FindTargets("stat24").empty() && FindTargets("group5").empty());
    EXPECT_EQ(VisibleText(RequireTarget("stat6/lblAddStat")), "(-2)");

    auto& element = Load(R"(<Row component="KZPCtrlAbilityElement"><Label field="m_lblStat1"/>
        <Label field="m_lblStat2"/></Row>)")
                        .Require<KZPCtrlAbilityElement>();
    // The sum of six stats is shown as their mean, 387 / 6 = 64.5, with its fraction kept and
    // split over two labels.
    element.SetAbilityElementByFloat(387);
    EXPECT_EQ(element.m_lblStat1->Text() + element.m_lblStat2->Text(), "64.5");
}

TEST_F(CardsTest, TheRadarScalesToItsLargestValueAndSurvivesZeros) {
    auto& graph = Load(R"(<Include file="club/ability/graph.xml"/>)").Require<KZPAbilityGraph>();
    const auto radius = [&](size_t polygon, size_t corner) {
        // Points lie in a unit square about its centre, so a corner on the rim is 0.5 away and
        // doubling makes that 1.
        return 2 * glm::distance(graph.m_drawAbility[polygon]->points[corner], Vec2(0.5f));
    };
    std::array home{600, 550, 580, 620, 70};
    std::array away{350, 0, 0, 0, 0};
    // The arrays are changed in place: the first four values are divided by ten and the fifth is
    // left alone. That makes 70 the largest, which reaches the rim at corner 2, so corners do not
    // follow the order of the values. The away side's 350 becomes 35, half of 70.
    graph.SetTeamAbility(home, away);
    EXPECT_THAT(home, ElementsAre(60, 55, 58, 62, 70));
    EXPECT_NEAR(radius(0, 2), 1, 0.001);
    EXPECT_NEAR(radius(1, 0), 0.5, 0.001);

    // With nothing but zeros there is no largest value to scale by, and the corners must stay at
    // the centre.
    home = away = {};
    graph.SetTeamAbility(home, away);
    EXPECT_EQ(radius(0, 2), 0);
}

} // namespace
} // namespace prxm2
