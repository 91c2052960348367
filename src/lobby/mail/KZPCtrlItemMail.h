#pragma once

#include <string>

#include "core/tables/ClubRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/SocialRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One mail of the mailbox: what it carries, who sent it, how long it is kept, and its get and delete
/// buttons, which carry the mail's ID to the mail screen. Its row is named by that ID.
class KZPCtrlItemMail : public KZPCtrl {
public:
    static constexpr int kPresentTitle = 405; ///< shown with the sending club's name

    Ref<Label> m_lblContent1; ///< the item text
    Ref<Label> m_lblContent2; ///< the sender
    Ref<Label> m_lblLimit;
    Ref<Sprite> m_sprIcon;
    Ref<Button> m_btnGet;
    Ref<Button> m_btnDel;

    int m_iMailID = 0;
    int m_itemID = 0;
    int m_iItemCount = 0;
    std::string m_szSendName;
    int m_iMailKey = 0; ///< the title's number
    int m_iParam = 0;   ///< a player card's licence
    sDataItem sItem;    ///< empty for an item that the tables lack
    sDataItemDesc sitemDesc;
    std::string m_szSender; ///< as shown: the sender, or the mail's title

    void SetData(const CMail& mail);
    const sDataItem& GetMailData() const { return sItem; }
    bool IsCard() const {
        return sItem.iType == ItemType::Card || sItem.iType == ItemType::TransferredPlayer;
    }
};

} // namespace prxm2
