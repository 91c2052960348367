/*
 * Runs the wait as a routine stepped once a frame. StartFindGame raises m_bFinding and starts the
 * routine, which redraws the count until the flag drops and then closes the popup itself. Either a
 * reply drops the flag through OnSuccessFindOpponent, or the routine does so.
 */
#include "match/start/KZPPopupFindOpponent.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "net/KZPWebServer.h"

namespace prxm2 {

void KZPPopupFindOpponent::StartFindGame(eKZPMatchType eType, int iJoinArea) {
    OpenPopup();
    m_eType = eType;
    m_iParam = iJoinArea;
    m_bFinding = true;
    // Ends a routine left from an earlier search, so that two never count into the same label.
    StopRoutines("StartGame");
    StartRoutine(StartGame(), "StartGame");
}

void KZPPopupFindOpponent::OnSuccessFindOpponent(int /*iResult*/) {
    m_bFinding = false;
}

Routine KZPPopupFindOpponent::StartGame() {
    constexpr eKZPMessage kSearch = eKZPMessage::WorldRankingMatchTeamInfo;
    int count = 0;
    float second = 0;
    bool asked = false;
    m_lblFindCount->SetText("0");
    while (m_bFinding) {
        second += Time::Delta();
        if (second >= 1) {
            second = 0;
            m_lblFindCount->SetText(Format("{0}", ++count));
            if (count == 1 && m_eType == eKZPMatchType::WorldRanking) {
                KZPWebServer::inst().RequestWorldRankingMatchTeamInfo();
                // Until this is set, nothing pending only means not asked yet; without it the
                // first frame would end the search.
                asked = true;
            }
        }
        // A question given up, or answered with a fault that no reply row sees, would leave no way out.
        if (asked && !KZPWebServer::inst().IsPending(kSearch))
            m_bFinding = false;
        co_await NextFrame();
    }
    ClosePopup();
}

ENGINE_COMPONENT(KZPPopupFindOpponent, KZPCtrl) {
    ENGINE_FIELDS(m_lblFindCount);
}

} // namespace prxm2
