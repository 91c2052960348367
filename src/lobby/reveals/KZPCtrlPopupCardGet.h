#pragma once

#include <memory>

#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The reveal of the player cards that the club has just obtained, from the shop or the mailbox
/// (eCtrl::PopupCardGet). It plays as a timed sequence and closes only once its skip text shows.
class KZPCtrlPopupCardGet : public KZPCtrl {
public:
    /// Does nothing for an empty list. `bExchange`: the cards came from an exchange.
    void SetPopup(std::shared_ptr<CPlayerList> plyaerlist, bool bExchange);
};

} // namespace prxm2
