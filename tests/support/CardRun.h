#pragma once

#include "club/KZPClubManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRun.h"

namespace prxm2 {

class KZPCtrlPopupPlayerList;

/// What has to outlive the engine of a `CardRun`.
struct CardSurroundings {
    TempFolder folder;
};

/// The game in English with no screen and no server, and a club of 18 that is given its cards directly.
class CardRun : public CardSurroundings, public TestRun {
public:
    explicit CardRun(Size size = {1280, 720});

    /// Changes a copy of the club's cards, and delivers it as a reply would.
    void ReceivePlayers(const std::function<void(Players&)>& edit);

    /// Adds varied cards until the club has that many. Ids count from 1001, and the first 18 are the squad.
    void FillClub(int count);

    /// Opens the card list beside a control that fills it, and previews the card that is tapped.
    KZPCtrlPopupPlayerList& OpenCardList(int type);
};

} // namespace prxm2
