#pragma once

#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The opening of a reward box, from the shop, the mailbox or an event exchange (eCtrl::PopupEventBox3D).
class KZPCtrlPopupEventBox : public KZPCtrl {
public:
    void SetPopup(const CReceiveItem& item);

    /// The list's first record; nothing for an empty list.
    void SetPopup(const CReceiveItemList& items);
};

} // namespace prxm2
