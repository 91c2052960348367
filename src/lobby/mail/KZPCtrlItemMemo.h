#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/records/SocialRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One memo of the memo list: when it came and who sent it, with its open and delete buttons, which carry the
/// memo's ID. Its row is named by that ID.
class KZPCtrlItemMemo : public KZPCtrl {
public:
    Ref<Label> m_lblContent1;
    Ref<Label> m_lblContent2;
    Ref<Button> m_btnGet;
    Ref<Button> m_btnDel;

    void SetMemoData(const CMemo& memo);
};

} // namespace prxm2
