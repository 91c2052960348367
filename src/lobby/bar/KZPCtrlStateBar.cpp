/*
 * Shows the club's balances, the maxima of two of them and the time to their next refill.
 * UpdateControl reads the club's state and starts one counting routine for each balance whose
 * label is shown; OnFrame runs the two countdowns and asks the server for the club's state when
 * one reaches zero. OnFixedStep watches the current panel and raises m_bUpdateReserve when the
 * groups that depend on it may have to change.
 */
#include "lobby/bar/KZPCtrlStateBar.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/tables/GlobalConstants.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/xml/Theme.h"

namespace prxm2 {
namespace {

bool ShowsTP(eKZPPanel screen) {
    return screen == eKZPPanel::Shop || screen == eKZPPanel::Mail;
}

bool ShowsAutoPlay(eKZPPanel screen) {
    return screen == eKZPPanel::MatchArcade || screen == eKZPPanel::MatchAMatch;
}

/// What is left now of a cool-down that came with the club record. One that ran out unseen still gets a
/// frame of countdown, which asks the server for the refill.
float SecondsLeft(int points, int most, int cool) {
    // The cool-down was right when the club record came, so its age is taken off: 60 seconds in a
    // record 20 seconds old leave 40. At 70 seconds old the result is 0.001 and not 0, because 0
    // means no countdown.
    const double age = Time::Now() - KZPClubManager::inst().m_fLastUpdateTimeClub;
    return points >= most || cool == 0 ? 0 : std::max(static_cast<float>(cool - age), 0.001f);
}

} // namespace

void KZPCtrlStateBar::UpdateControl() {
    const KZPClubManager& club = KZPClubManager::inst();
    const eKZPPanel screen = KZPPanelManager::inst().GetCurPanel();
    m_trmTP->Show(ShowsTP(screen));

    // Ends the counts of the previous update, so that no two routines move the same balance. Each
    // `shown` keeps the number it had reached, and the new count goes on from there.
    StopAllRoutines();
    CountTo(m_GP, club.GetGP());
    CountTo(m_SP, club.GetSP());
    CountTo(m_TP, club.GetTP());
    CountTo(m_MP, club.GetMP());
    CountTo(m_CP, club.GetCP());
    // Set only after all five calls, so that on the first update every balance is printed at once
    // instead of counting up from 0.
    bInit = true;

    m_lblMPointCount->SetText(Format("/ {0}", KZPGlobal::iMPBasePoint));
    m_lblCPointCount->SetText(Format("/ {0}", KZPGlobal::iCPBasePoint));
    UpdateBonus();

    m_fMPSec = SecondsLeft(club.GetMP(), KZPGlobal::iMPBasePoint, club.GetMPCool());
    m_fCPSec = SecondsLeft(club.GetCP(), KZPGlobal::iCPBasePoint, club.GetCPCool());
    m_lblMPCool->Show(m_fMPSec != 0);
    m_lblCPCool->Show(m_fCPSec != 0);

    m_trmAuto->Show(ShowsAutoPlay(screen));
    m_lblAutoPlay->SetText(Format("{0}", club.GetInvenCount(KZPGlobal::iAutoPlayTicket)));
}

void KZPCtrlStateBar::UpdateBonus() {
    const int bonus = KZPGlobal::CalcConditionPenalty(KZPClubManager::inst().GetCP());
    // A gain gets its plus sign here, while a loss brings its own minus: 5 gives "+5%", -5 gives
    // "-5%" and 0 gives "0%".
    m_lblCPBouns->SetText(Format("{0} {1}", KZPDataManager::GetString("label", "ability"),
                                 Format(bonus >= 1 ? "+{0}%" : "{0}%", bonus)));
    m_lblCPBouns->color = Theme::GetColor(bonus > 0 ? "action" : bonus < 0 ? "warning" : "muted");
}

void KZPCtrlStateBar::CountTo(Balance& balance, int target) {
    balance.target = target;
    if (!bInit) {
        balance.shown = target;
        // With its label hidden a balance only takes the new target; `shown` stays behind until a
        // later update finds the label shown.
        Print(balance);
    } else if ((this->*balance.label)->IsShown()) {
        StartRoutine(BeginEffect(&balance));
    }
}

// Makes at most one step a frame, once the waited time passes the limit. Money moves by a tenth of
// what is left, so 1000 to go gives steps of 100, 90, 81 and so on, and single units below 20; the
// minimum of 1 makes sure that it arrives. Points always move by 1.
Routine KZPCtrlStateBar::BeginEffect(Balance* balance) {
    for (float waited = 0; balance->shown != balance->target;) {
        if (waited > (balance->isMoney ? 0.03f : 0.02f)) {
            // Taken in 64 bits, since the difference of two ints can overflow an int.
            const std::int64_t left = std::int64_t{balance->target} - balance->shown;
            const auto step =
                static_cast<int>(balance->isMoney ? std::max<std::int64_t>(std::abs(left) / 10, 1) : 1);
            balance->shown += left > 0 ? step : -step;
            Print(*balance);
            waited = 0;
        }
        waited += Time::Delta();
        co_await NextFrame();
    }
}

void KZPCtrlStateBar::Print(const Balance& balance) const {
    (this->*balance.label)->SetText(Format(balance.isMoney ? "{0:n0}" : "{0}", balance.shown));
}

void KZPCtrlStateBar::OnFrame() {
    KZPCtrl::OnFrame();
    CountDown(m_fMPSec, *m_lblMPCool);
    CountDown(m_fCPSec, *m_lblCPCool);
}

void KZPCtrlStateBar::CountDown(float& seconds, Label& label) {
    if (seconds == 0)
        return;
    // The clamp lands on exactly 0, which the comparisons with 0 rely on. The request therefore
    // goes out once, in the frame where the time runs out, and later frames return early.
    seconds = std::max(0.f, seconds - Time::Delta());
    label.SetText(KZPGlobal::TimeStringMinutes(static_cast<int>(seconds)));
    if (seconds == 0) {
        label.Hide();
        KZPWebServer::inst().RequestMyClubState();
    }
}

void KZPCtrlStateBar::OnFixedStep() {
    const eKZPPanel screen = KZPPanelManager::inst().GetCurPanel();
    const auto hasOwnGroup = [](eKZPPanel each) { return ShowsTP(each) || ShowsAutoPlay(each); };
    // Leaving such a screen matters as much as entering one, since its group has to go again. A
    // move between two screens without a group of their own changes nothing here.
    if (screen != oldPanel && (hasOwnGroup(screen) || hasOwnGroup(oldPanel)))
        m_bUpdateReserve = true;
    oldPanel = screen;
}

ENGINE_COMPONENT(KZPCtrlStateBar, KZPCtrl) {
    ENGINE_FIELDS(m_lblGPoint, m_lblSPoint, m_lblTPoint, m_lblMPoint, m_lblCPoint, m_lblMPointCount,
                  m_lblCPointCount, m_lblMPCool, m_lblCPCool, m_lblCPBouns, m_lblAutoPlay, m_trmTP,
                  m_trmAuto);
    ENGINE_HANDLERS(UpdateBonus);
}

} // namespace prxm2
