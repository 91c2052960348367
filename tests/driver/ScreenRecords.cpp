#include "tests/driver/ScreenRecords.h"

#include <algorithm>
#include <sstream>

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "growth/association/KZPCtrlPopupAssosiationMember.h"
#include "growth/training/KZPCtrlTrainingSelector.h"
#include "lobby/buff/KZPCtrlPopupBuffDisplay.h"
#include "lobby/mail/KZPCtrlPopupEMailRead.h"
#include "lobby/mail/KZPCtrlPopupMemo.h"
#include "lobby/reveals/KZPCtrlPopupCardGet.h"
#include "lobby/reveals/KZPCtrlPopupEventBox.h"
#include "match/infinity/KZPCtrlPopupInfinityRank.h"
#include "match/infinity/KZPCtrlPopupInfinityResult.h"
#include "match/infinity/KZPCtrlPopupInfinityReward.h"
#include "match/league/KZPCtrlPopupNBLeagueResult.h"
#include "match/ranking/KZPCtrlPopupWorldRankingResult.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPPopupFindOpponent.h"
#include "match/tournament/KZPCtrlPopupTourReward.h"
#include "match/tournament/KZPCtrlPopupTourVS.h"
#include "net/KZPCtrlLoading.h"
#include "tests/support/Records.h"
#include "tutorial/KZPTutorialManager.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using enum eCtrl;

// The bars stand on the screens that have them, and are taken on one that shows what each holds.
constexpr eCtrl kBars[] = {StateBar, BackButton, Chat};

/// How the user opens a popup that shows something of the club's: from a screen, in the driver's commands,
/// or as the game does it when the way there is long. `close` undoes what a plain close would leave behind.
struct WayIn {
    eCtrl control;
    eKZPPanel screen;
    const char* steps;
    void (*open)() = nullptr;
    void (*close)() = nullptr;
    /// Long enough for its replies to come and its entrance to end, but not for it to go by itself.
    double settle = 1.2;
};

template <typename T>
T& Control(eCtrl id) {
    return KZPCtrlManager::inst().GetCtrl<T>(id);
}

std::string Text(std::string_view category, std::string_view key) {
    return KZPDataManager::GetString(category, key);
}

/// Three cards of the club's own, as a purchase of three would bring them.
std::shared_ptr<CPlayerList> ThreeCards() {
    auto list = std::make_shared<CPlayerList>();
    const auto& players = KZPClubManager::inst().m_cMyPlayerList->rows;
    for (size_t index = 0; index < std::min<size_t>(3, players.size()); ++index)
        list->rows.push_back(std::make_shared<CPlayer>(*players[index]));
    return list;
}

/// Last season's end as the server reports it: the year and round of the season before the current one.
template <typename Season, typename Field = typename Season::Field>
Season LastSeason(std::initializer_list<std::pair<Field, FieldValue>> fields) {
    Season season;
    for (const auto& [field, value] : fields)
        season.Set(field, value.text);
    return season;
}

CInfinityRankerList InfinityRankers() {
    using enum eKZPMSGInfinityRanker;
    constexpr std::pair<const char*, const char*> kClubs[] = {{"Nordvik", "NO"},
                                                              {"Harbour City", "KR"},
                                                              {"Atlético Sol", "BR"},
                                                              {"Baraka United", "ID"},
                                                              {"Tigris SC", "IQ"}};
    CInfinityRankerList list;
    int rank = 0;
    for (const auto& [name, nation] : kClubs) {
        ++rank;
        AddRow(list, {{RangeID, 0},
                      {AreaID, 23},
                      {ClubID, 100 + rank},
                      {ClubName, name},
                      {ClubNation, nation},
                      {ClubLevel, 32 - rank * 3},
                      {Rank, rank},
                      {Count, 48 - rank * 5},
                      {Emblem, "1"}});
    }
    return list;
}

CMemoList Memos() {
    using enum eKZPMSGMemo;
    CMemoList list;
    AddRow(list, {{ID, 1}, {ClubID, 3}, {SendUserName, "Nordvik"}, {RegTime, "2026-12-29 21:40"}});
    AddRow(list, {{ID, 2}, {ClubID, 4}, {SendUserName, "Atlético Sol"}, {RegTime, "2026-12-28 09:15"}});
    return list;
}

constexpr WayIn kWaysIn[] = {
    {PopupPlayer, eKZPPanel::Home, "tap btnPlayers"},
    {PopupSquad, eKZPPanel::Squad, ""},
    {PopupPlayerList, eKZPPanel::Squad, "until tappable btnSquadList\ntap btnSquadList"},
    {PopupGameStart, eKZPPanel::MatchArcade, "until tappable btnStart\ntap btnStart"},
    {PopupShopDesc, eKZPPanel::Shop,
     "until tappable btnTab3\ntap btnTab3\nuntil list3/30005/btnPurchase\nreveal list3/30005/btnPurchase\n"
     "tap list3/30005/btnPurchase"},
    {PopupPlayerRank, eKZPPanel::MatchWorldRaking, "until tappable btnPlayerRank\ntap btnPlayerRank"},
    {PopupLeagueReward, eKZPPanel::MatchWorldRaking, "until tappable btnReward\ntap btnReward"},
    {PopupNBLeagueReward, eKZPPanel::MatchNimbraLeague, "until tappable btnReward\ntap btnReward"},
    {PopupLanguage, eKZPPanel::Option, "tap btnTab1\nuntil tappable btnLanguage\ntap btnLanguage"},
    {PopupWebView, eKZPPanel::Option, "tap btnTab3\nuntil tappable btnCommunity\ntap btnCommunity"},
    {PupupClubInfo, eKZPPanel::Friend, "until tappable rows/3/btnDetails\ntap rows/3/btnDetails"},
    {PopupEventMyRank, eKZPPanel::Home,
     "open PopupEvent\nuntil tappable btnEventTab2\ntap btnEventTab2\nuntil tappable btnMyRank\ntap btnMyRank"},
    {PopupMsg, eKZPPanel::Home, "key Escape"},
    // The bracket of the first tournament, which the server fills with the matches that it has played.
    {PopupTourVS, eKZPPanel::MatchTournament, "",
     [] { Control<KZPCtrlPopupTourVS>(PopupTourVS).SetPopupTourVS(0); }},
    // The currencies over the shop, the way back over the mailbox, and the chat with another club's line.
    {StateBar, eKZPPanel::Shop, ""},
    {BackButton, eKZPPanel::Mail, ""},
    {Chat, eKZPPanel::Home, ""},
    // The indicator as a call that takes long shows it.
    {Loading, eKZPPanel::Home, "", [] { Control<KZPCtrlLoading>(Loading).LoadingOpenForce(); },
     [] { Control<KZPCtrlLoading>(Loading).LoadingCloseAll(); }},
    {SystemMsg, eKZPPanel::Home, "", [] { Toasts::Post(KZPDataManager::GetClientMessage("autoSquad")); }},
    {SystemNotice, eKZPPanel::Home, "",
     [] { KZPCtrlManager::inst().ActiveNotice(Text("notices", "compUpgrade")); }},
    // The national teams' level-up bonus.
    {SystemObtained, eKZPPanel::Home, "", [] { KZPCtrlManager::inst().ActiveObtained(1, "5 GP"); }},
    // A reward's name over its icon on the arcade screen.
    {PopupContext, eKZPPanel::MatchArcade, "until tappable rewardIcons/3\ntap rewardIcons/3", nullptr,
     nullptr, 0.3},
    // The club's help tour at its first step.
    {PopupTutorial, eKZPPanel::Club,
     "until tappable Club/btnHelp\ntap Club/btnHelp\nuntil tappable eStepClub1/btnNext\nwait 0.5", nullptr,
     [] { KZPTutorialManager::inst().Skip(); }},
    // The reveals, once the last card or the box's content is shown and the skip text has come.
    {PopupCardGet, eKZPPanel::Home, "",
     [] { Control<KZPCtrlPopupCardGet>(PopupCardGet).SetPopup(ThreeCards(), false); }, nullptr, 3.6},
    {PopupEventBox3D, eKZPPanel::Home, "",
     [] {
         CReceiveItem item;
         item.Set(eKZPMSGReceiveItem::ItemID, 301);
         item.Set(eKZPMSGReceiveItem::Count, 1);
         Control<KZPCtrlPopupEventBox>(PopupEventBox3D).SetPopup(item);
     },
     nullptr, 1.7},
    // The ends of last season, as Home opens them once a season.
    {PopupLeagueResult, eKZPPanel::Home, "",
     [] {
         using enum eKZPMSGWorldRankingNewSeason;
         Control<KZPCtrlPopupWorldRankingResult>(PopupLeagueResult)
             .SetPopup(LastSeason<CWorldRankingNewSeason>(
                           {{SeasonYear, 2026}, {SeasonRound, 11}, {SeasonPoint, 1010}, {SeasonRank, 37}}),
                       0);
     }},
    {PopupNBLeagueResult, eKZPPanel::Home, "",
     [] {
         using enum eKZPMSGNimbraLeagueNewSeason;
         Control<KZPCtrlPopupNBLeagueResult>(PopupNBLeagueResult)
             .SetPopup(LastSeason<CNimbraLeagueNewSeason>({{SeasonYear, 2026},
                                                           {SeasonRound, 11},
                                                           {SeasonLeagueID, 2},
                                                           {SeasonGroupID, 1},
                                                           {SeasonRank, 2}}),
                       0);
     }},
    // The search counts its seconds; only the world ranking's asks the server, which would start a match.
    {PopupFindOpponent, eKZPPanel::MatchWorldRaking, "",
     [] { Control<KZPPopupFindOpponent>(PopupFindOpponent).StartFindGame(eKZPMatchType::Friendly, 0); }},
    // The full indicator of auto play on the arcade screen, switched on once the screen has settled.
    {PopupAuto, eKZPPanel::MatchArcade, "", [] { KZPCtrlAuto::SetAutoEnable(true); },
     [] { KZPCtrlAuto::SetAutoEnable(false); }},
    // The banners after signing in: a running event's bonus, and a card that can join the collection.
    {PopupBuffDisplay, eKZPPanel::Home, "",
     [] {
         auto& banners = Control<KZPCtrlPopupBuffDisplay>(PopupBuffDisplay);
         banners.SetPopupEventBuff(1, 0);
         banners.SetPopupNewPlayer();
     }},
    // The infinity mode and the memos have no server side: they show what their screens would be given.
    {PopupInfinityRank, eKZPPanel::MatchInfinity, "",
     [] { Control<KZPCtrlPopupInfinityRank>(PopupInfinityRank).OnSetList(InfinityRankers()); }},
    {PopupInfinityReward, eKZPPanel::MatchInfinity, "",
     [] { Control<KZPCtrlPopupInfinityReward>(PopupInfinityReward).SetPopup(2); }},
    {PopupInfinityResult, eKZPPanel::Home, "",
     [] {
         using enum eKZPMSGNewInfinitySeason;
         Control<KZPCtrlPopupInfinityResult>(PopupInfinityResult)
             .SetPopup(LastSeason<CNewInfinitySeason>({{SeasonYear, 2026},
                                                       {SeasonRound, 11},
                                                       {SeasonAreaID, 23},
                                                       {SeasonWin, 40},
                                                       {SeasonWinRank, 25},
                                                       {SeasonWinTotalRank, 60},
                                                       {SeasonMaxCount, 12},
                                                       {SeasonMaxCountRank, 4},
                                                       {SeasonMaxCountTotalRank, 150}}),
                       0);
     }},
    {PopupCheckMacro, eKZPPanel::MatchInfinity, "",
     [] { KZPCtrlManager::inst().GetCtrl(PopupCheckMacro).SetPopup(); }},
    {PopupMemoList, eKZPPanel::Mail, "", [] { Control<KZPCtrlPopupMemo>(PopupMemoList).SetList(Memos()); }},
    {PopupMemoRead, eKZPPanel::Mail, "",
     [] {
         using enum eKZPMSGMemoDetail;
         CMemoDetail memo;
         memo.Set(ID, "1");
         memo.Set(ClubID, "3");
         memo.Set(SendUserName, "Nordvik");
         // Written by another player, in his own words.
         memo.Set(Text, "Good game on Sunday! Fancy a rematch at our ground this week? Bring your best XI.");
         Control<KZPCtrlPopupEMailRead>(PopupMemoRead).SetPopup(memo);
     }},
    // A member's new role, as the association's member list offers it.
    {PopupAssoMandate, eKZPPanel::Home, "",
     [] { Control<KZPCtrlPopupAssosiationMandate>(PopupAssoMandate).SetPopup(3, "Nordvik"); }},
    // The rewards of the tournaments, from their screen.
    {PopupTourReward, eKZPPanel::MatchTournament, "",
     [] { Control<KZPCtrlPopupTourReward>(PopupTourReward).SetPopupTourReward(); }},
    // A reserve defender beside the defender whom he would replace, as the squad editor offers them.
    {PopupPlayerCompare, eKZPPanel::Squad,
     "until lineup/slot0\nwait 1\ntap cards/1001172\nuntil tappable lineup/slot1/btnSwap\ntap lineup/slot1/btnSwap"},
    // A camp for a reserve, from the slot of the player's page.
    {PopupTrainingSelector, eKZPPanel::Home,
     "tap btnPlayers\nuntil tappable cards/1001176\ntap cards/1001176\nuntil tappable trainingSlots/0/sprAdd\n"
     "tap trainingSlots/0/sprAdd"},
    // The automatic squad's cover stands while the save of a change made before the pick is answered, which
    // is late here: picked from a saved squad, it would close within the tap. The card goes there and back,
    // as the save of the last visit may have left it in either place.
    {PopupAutoSquad, eKZPPanel::Squad,
     "until lineup/slot0\nwait 1\ntap cardPos/1001159\ndrag cardPos/1001159 lineup/slot13\n"
     "tap cardPos/1001159\ndrag cardPos/1001159 lineup/slot12\nserver slow SaveSquad 4\n"
     "until tappable btnAutoSquad\ntap btnAutoSquad",
     nullptr, nullptr, 1},
};

} // namespace

// The two match screens and the result are read during a match (VisitEveryScreen).
bool IsVisited(eKZPPanel screen) {
    return screen != eKZPPanel::Live && screen != eKZPPanel::LivePrevious;
}

bool IsVisited(eCtrl control) {
    return control != PopupLiveResult;
}

bool IsABar(eCtrl control) {
    return std::ranges::find(kBars, control) != std::end(kBars);
}

double OpenWithARecord(Journey& journey, eCtrl control) {
    const auto way = std::ranges::find(kWaysIn, control, &WayIn::control);
    if (way == std::end(kWaysIn)) {
        KZPCtrlManager::inst().GetCtrl(control).SetPopup();
        return WayIn{}.settle;
    }
    KZPPanelManager::inst().SetCurPanel(way->screen);
    journey.RunFor(1);
    std::istringstream steps(way->steps);
    journey.Play(steps, EnumName(control));
    if (way->open)
        way->open();
    return way->settle;
}

void CloseWhatItLeft(eCtrl control) {
    const auto way = std::ranges::find(kWaysIn, control, &WayIn::control);
    if (way != std::end(kWaysIn) && way->close)
        way->close();
}

} // namespace prxm2
