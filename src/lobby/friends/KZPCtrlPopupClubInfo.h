#pragma once

#include "net/records/ClubRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Another club's card: its short record, and a friend request, a whisper, a block and a memo.
class KZPCtrlPopupClubInfo : public KZPCtrl {
public:
    /// Fills the card from the server's short record and shows it.
    void SetClubInfo(const CShortClubInfo& record);
};

} // namespace prxm2
