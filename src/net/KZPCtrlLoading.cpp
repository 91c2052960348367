/*
 * Tracks unanswered requests and turns a loading icon while they wait. LoadingOpen and
 * LoadingClose keep m_counted in arrival order, while UpdateLoading runs frame by frame, fades the
 * icon in and hands the front request to KZPWebServer once m_fTimeOut passes the limit. The forced
 * mode shares the icon but runs its own loop, which m_bEnableData ends.
 */
#include "net/KZPCtrlLoading.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPCtrlLoading, KZPCtrl) {
    ENGINE_FIELDS(m_sprLoading, m_lblContent, m_iDegree, m_fSpeed);
}

namespace {

using enum eKZPMessage;

constexpr eKZPMessage kSilent[] = {MyClubState, MyClubAlarm, UpdateMyClubAlarm,
                                   ChatList,    SendChat,    ArcadeMissionClear};
constexpr eKZPMessage kNeverResent[] = {SendChat, BuyPlayer, BuySP, BuyETC, MatchStart, ReceiveCoupon};

constexpr float kTextDelay = 10;
constexpr float kAlphaAStep = 0.01f;
constexpr float kFullTurn = 360;

} // namespace

bool KZPCtrlLoading::CheckMessage(eKZPMessage message) {
    return std::ranges::count(kSilent, message) == 0;
}

bool KZPCtrlLoading::CheckRequestMessage(eKZPMessage message) {
    return std::ranges::count(kNeverResent, message) == 0;
}

void KZPCtrlLoading::LoadingOpen(const ServerRequest& request) {
    if (!CheckMessage(request->iMessage))
        return;
    m_counted.push_back(request);
    // A request that joins a visible icon must not restart the loop, which would zero the oldest
    // one's waiting time and the fade.
    if (m_counted.size() > 1 && IsShown())
        return;
    StopAllRoutines();
    Show();
    StartRoutine(UpdateLoading());
}

void KZPCtrlLoading::LoadingClose(const ServerRequest& request) {
    if (!CheckMessage(request->iMessage))
        return;
    // Must come before the erase, which changes the front. If A closes after 8 s, B behind it
    // starts from 0 and gets the full wait.
    if (!m_counted.empty() && m_counted.front() == request)
        m_fTimeOut = 0;
    std::erase(m_counted, request);
    if (m_counted.empty())
        Hide();
}

void KZPCtrlLoading::LoadingCloseAll() {
    m_counted.clear();
    Hide();
}

void KZPCtrlLoading::LoadingOpenForce() {
    if (IsShown())
        return;
    m_lblContent->SetText("");
    m_sprLoading->color.a = 1;
    Show();
    m_bEnableData = true;
    StartRoutine(LoadingUpdateForce());
}

Routine KZPCtrlLoading::UpdateLoading() {
    float turnTimer = 0;
    float alpha = 0;
    m_fTimeOut = 0;
    while (true) {
        m_sprLoading->color.a = alpha;
        m_lblContent->SetText(m_fTimeOut < kTextDelay ? "" : KZPDataManager::GetString("loading", 2));
        co_await NextFrame();

        if (TurnIfDue(turnTimer))
            alpha = std::min(alpha + kAlphaAStep, 1.0f);
        m_fTimeOut += Time::Delta();
        // The clock restarts before the call, so a request that OnOverdue leaves in place is
        // reported again only after another full wait.
        if (m_fTimeOut > KZPGlobal::fNetworkWait) {
            m_fTimeOut = 0;
            KZPWebServer::inst().OnOverdue(m_counted.front());
        }
    }
}

Routine KZPCtrlLoading::LoadingUpdateForce() {
    for (float turnTimer = 0; m_bEnableData; TurnIfDue(turnTimer))
        co_await NextFrame();
    Hide();
}

bool KZPCtrlLoading::TurnIfDue(float& turnTimer) {
    turnTimer += Time::Delta();
    if (turnTimer < m_fSpeed)
        return false;
    turnTimer = 0;
    RotateIcon();
    return true;
}

void KZPCtrlLoading::RotateIcon() {
    m_fRotate += static_cast<float>(m_iDegree);
    // Overshoot is dropped: steps of 45 reach 360 on the eighth and restart at 0, and steps of 50
    // go from 350 to 0 as well.
    if (m_fRotate >= kFullTurn)
        m_fRotate = 0;
    m_sprLoading->GetObject().transform.SetAngle(m_fRotate);
}

} // namespace prxm2
