/*
 * Fills one row of the mailbox from a mail record. SetData first copies the record's fields, then
 * looks the item up in the tables, and then lets ItemText and Sender build the texts from what the
 * row now holds, so this order matters. The finished texts stay in the row, where the mail screen
 * takes them for its toasts and its delete question.
 */
#include "lobby/mail/KZPCtrlItemMail.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/RewardText.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPButtonMessage.h"

namespace prxm2 {
namespace {

std::string MailTitle(int title) {
    return KZPDataManager::GetMailString("mail", title);
}

/// What the mail carries, as the row shows it.
std::string ItemText(const KZPCtrlItemMail& row) {
    if (row.sItem.iType == ItemType::AssociationNotice)
        return MailTitle(row.m_iMailKey);
    std::string text =
        RewardText(row.m_itemID, row.m_iItemCount, KZPDataManager::GetString("item", row.sitemDesc.keyName));
    const KZPDataManager& data = KZPDataManager::inst();
    // The player's name is added only for a card with a licence that the name table knows;
    // otherwise the item text stands alone.
    if (row.sItem.iType == ItemType::Card && row.m_iParam != 0 && data.m_mapPlayerName.Find(row.m_iParam))
        // The name keeps its own direction inside a right-to-left line.
        text = Format("{0} (\u2068{1}\u2069)", text, data.GetPlayerName(row.m_iParam, eNameType::display));
    return text;
}

/// The sender, or in its place the title of the mail.
std::string Sender(const KZPCtrlItemMail& row) {
    // A notice already shows its title as the item text, so its sender line gives the plain name,
    // as does a mail without a title number.
    if (row.sItem.iType == ItemType::AssociationNotice || row.m_iMailKey == 0)
        return row.m_szSendName;
    // Title 405 from a club called Reds reads as the title followed by "(Reds)".
    if (row.m_iMailKey == KZPCtrlItemMail::kPresentTitle)
        return Format("{0} ({1})", MailTitle(row.m_iMailKey), row.m_szSendName);
    return MailTitle(row.m_iMailKey);
}

void Carry(const Button& button, int mailID) {
    if (auto* message = button.GetObject().Get<KZPButtonMessage>())
        message->parameter = mailID;
}

} // namespace

void KZPCtrlItemMail::SetData(const CMail& mail) {
    using enum eKZPMSGMail;
    m_iMailID = mail.Int(ID);
    m_itemID = mail.Int(ItemID);
    m_iItemCount = mail.Int(ItemCount);
    m_szSendName = mail.Text(SendUserName);
    m_iMailKey = mail.Int(Title);
    m_iParam = mail.Int(Param);
    // A mail of an item that this version does not know still lists, so that it can be deleted.
    const KZPDataManager& data = KZPDataManager::inst();
    // Each table is asked with Find first, and an unknown ID gets an empty row. The empty icon
    // name then leads to the general mail icon below.
    sItem = data.m_mapItem.Find(m_itemID) ? data.GetItem(m_itemID) : sDataItem{};
    sitemDesc = data.m_mapItemDesc.Find(m_itemID) ? data.GetItemDesc(m_itemID) : sDataItemDesc{};
    m_sprIcon->SetSprite(sitemDesc.szIconName.empty() ? std::string("icon:mail") : sitemDesc.szIconName);

    // Needs the fields, `sItem` and `sitemDesc` set above, because ItemText reads them from the
    // row.
    m_szItemName = ItemText(*this);
    m_lblContent1->SetText(Format("{0}", m_szItemName));
    m_szSender = Sender(*this);
    m_lblContent2->SetText(Format("- {0}", m_szSender));
    const int remaining = mail.Int(RemainTime);
    m_lblLimit->SetText(KZPGlobal::TimeString(remaining));
    for (const Ref<Button>& button : {m_btnGet, m_btnDel})
        Carry(*button, m_iMailID);
    // With no time left the mail can no longer be received from its row, but it can still be
    // deleted.
    m_btnGet->GetObject().Show(remaining != 0);
    m_btnDel->GetObject().Show();
}

ENGINE_COMPONENT(KZPCtrlItemMail, KZPCtrl) {
    ENGINE_FIELDS(m_lblContent1, m_lblContent2, m_lblLimit, m_sprIcon, m_btnGet, m_btnDel);
}

} // namespace prxm2
