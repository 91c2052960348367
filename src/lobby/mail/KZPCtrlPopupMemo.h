#pragma once

#include "net/records/SocialRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The memos that the club has received, and the way to write one. No call fills it yet: `SetPopup` does
/// nothing, and a memo list handed to `SetList` opens it. Deleting a memo only takes its row away.
class KZPCtrlPopupMemo : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlList;
    Ref<Object> m_pfItem; ///< the row's template

    void OnCreate() override;
    void SetPopup() override {}
    void SetList(const CMemoList& list);
    void OnClickMemoDel(int idx);
    void OnClickMemoGet(int /*idx*/) {}
    void OnClickSend();
    void OnClickExit() override { ClosePopup(); }
    void OnHide() override { m_ctrlList->DeleteAllItem(); }

private:
    Routine OnSetList(CMemoList list);
};

} // namespace prxm2
