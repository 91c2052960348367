#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "net/records/SocialRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Reads one memo, and answers or deletes it. No call fills it: whoever has a memo hands it over.
class KZPCtrlPopupEMailRead : public KZPCtrlPopup {
public:
    Ref<Label> m_lblSender;
    Ref<Label> m_lblNumbers; ///< the sender's club number and the memo's
    Ref<Label> m_lblText;

    int m_iMemoID = 0;
    int m_iClubID = 0;
    std::string m_szSendName;

    using KZPCtrlPopup::SetPopup;
    void SetPopup(const CMemoDetail& memo);
    void OnClickReply();
    void OnClickDelete();
};

} // namespace prxm2
