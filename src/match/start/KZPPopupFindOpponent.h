#pragma once

#include "engine/widgets/Label.h"
#include "net/records/CallEnums.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Counts the seconds while the server looks for a world-ranking opponent. It asks once, after the first
/// second, and closes on the answer, whatever it is, or when the request layer gives the question up. It
/// has no close button, and the back key leaves it open too: an answer that came after a cancel would
/// still start the match.
class KZPPopupFindOpponent : public KZPCtrl {
public:
    Ref<Label> m_lblFindCount;

    eKZPMatchType m_eType = eKZPMatchType::WorldRanking;
    int m_iParam = 0;
    bool m_bFinding = true;

    void StartFindGame(eKZPMatchType eType, int iJoinArea);
    /// From every reply to the search, before its result is looked at.
    void OnSuccessFindOpponent(int iResult);

    void OnBackKey() override {}

private:
    Routine StartGame();
};

} // namespace prxm2
