#pragma once

#include "lobby/reveals/KZPCtrlReveal.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

class KZPCtrlRewardItem;

/// The opening of a reward box, from the shop, the mailbox or an event exchange (eCtrl::PopupEventBox3D): the
/// box bursts open and shows what it held. Its layout is lobby/reveals/event_box.xml.
class KZPCtrlPopupEventBox : public KZPCtrlReveal {
public:
    Ref<KZPCtrlRewardItem> m_ctrlRewardItem;

    void SetPopup(const CReceiveItem& item);

    /// The list's first record; nothing for an empty list.
    void SetPopup(const CReceiveItemList& items);

    /// Before the skip text shows it only ends the burst.
    void OnClickExit() override;

private:
    Routine BeginEffectScene();
};

} // namespace prxm2
