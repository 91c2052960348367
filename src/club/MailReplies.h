#pragma once

#include "net/ReplyTable.h"
#include "net/records/PlayerRecords.h"
#include "net/records/SocialRecords.h"

namespace prxm2 {

/// The screens that read the mailbox derive from this: the transfer market, which collects its own GP at
/// once, and the mail screen and the shop. Only the current screen is told, and only while it is shown.
class MailDisplay {
public:
    virtual ~MailDisplay() = default;

    /// The mailbox, in the order asked for.
    virtual void SetMailList(const CMailList& list) = 0;

    /// The answer to a mail received (`bGet`) or deleted, whatever its result. A deletion has no items, and
    /// a refusal may have none either.
    virtual void OnSuccessMail(int result, bool bGet, const CReceiveItemList& items) = 0;
};

/// The rows of MailList, ReceiveMail and DeleteMail. A mail received replaces the club, and its players
/// when the reply's Param is 1, after the screen has been told.
void AddMailReplies(ReplyTable& replies);

} // namespace prxm2
