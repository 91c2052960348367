#include "tests/driver/ScreenRecords.h"

#include <algorithm>
#include <sstream>

#include "match/tournament/KZPCtrlPopupTourVS.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using enum eCtrl;

// The bars show with the screens that have them, and the toasts, the tooltip and the loading indicator with
// whatever calls for them, so each is seen there. The tutorial's overlays need a stage, and its journeys read
// every step in every language. The others left out show only in the middle of something that the visit
// cannot stop in, and their own journeys read them: the result and the reveals after a match or a purchase,
// the season ends a week on, the search for an opponent and the auto play indicator while a match is being
// made, the buffs' banner for its seconds after signing in, and the infinity mode's popups and the memo list,
// which no call feeds. A camp's selector opens from a slot of the player's page, and the training journey
// reads it, and the automatic squad's cover stands only while the squad is picked.
constexpr eCtrl kNotVisited[] = {
    StateBar,
    Loading,
    BackButton,
    Chat,
    SystemMsg,
    PopupContext,
    PopupTutorial,
    SystemNotice,
    SystemObtained,
    PopupLiveResult,
    PopupCardGet,
    PopupEventBox3D,
    PopupLeagueResult,
    PopupNBLeagueResult,
    PopupFindOpponent,
    PopupAuto,
    PopupBuffDisplay,
    PopupInfinityRank,
    PopupInfinityReward,
    PopupInfinityResult,
    PopupMemoList,
    PopupCheckMacro,
    PopupTrainingSelector,
    PopupAutoSquad,
};

/// How the user opens a popup that shows something of the club's: from a screen, in the driver's commands,
/// or as the screen does it when the way there is long.
struct WayIn {
    eCtrl control;
    eKZPPanel screen;
    const char* steps;
    void (*open)() = nullptr;
};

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
     [] { KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupTourVS>(PopupTourVS).SetPopupTourVS(0); }},
};

} // namespace

// The sign-in screen passes a club that is signed in straight on to Home, so it is read signed out, by the
// journeys of the first start.
bool IsVisited(eKZPPanel screen) {
    return screen != eKZPPanel::Login;
}

bool IsVisited(eCtrl control) {
    return KZPCtrlManager::inst().FindCtrl(control) &&
           std::ranges::find(kNotVisited, control) == std::end(kNotVisited);
}

void OpenWithARecord(Journey& journey, eCtrl control) {
    const auto way = std::ranges::find(kWaysIn, control, &WayIn::control);
    if (way == std::end(kWaysIn))
        return KZPCtrlManager::inst().GetCtrl(control).SetPopup();
    KZPPanelManager::inst().SetCurPanel(way->screen);
    journey.RunFor(1);
    std::istringstream steps(way->steps);
    journey.Play(steps, EnumName(control));
    if (way->open)
        way->open();
}

} // namespace prxm2
