/*
 * Fills one row of the collection list from its table record. The texts come first, then the
 * licence slots, and last the button and the gauge, which depend on what the slots turned out to
 * be. Each slot works out its own state and the row reads it back, so the slots have to be filled
 * before the button is set. The same call serves a new row and the refresh of an old one.
 */
#include "growth/collection/KZPCtrlItemCollection.h"

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "growth/collection/KZPCollectionManager.h"
#include "growth/collection/KZPCtrlItemCollectionElement.h"

namespace prxm2 {

void KZPCtrlItemCollection::SetCollectionData(const sDataCollection& row, Object& parent) {
    // Stat groups count from 1 and tabs from 0, so group 3 belongs to tab 2.
    m_category = row.iStatIndex - 1;
    GetObject().SetName(std::to_string(row.iID));
    m_lblTitle->SetText(KZPDataManager::GetString("collection", row.iID));
    const std::string group = KZPDataManager::GetString("ability", row.szAbilityKey);
    if (row.iRewardItemID != 0) {
        const std::string& key = KZPDataManager::inst().GetItemDesc(row.iRewardItemID).keyName;
        m_lblReward->SetText(
            Format("{0} x{1}", KZPDataManager::GetString("item", key), row.iRewardItemCount));
    } else {
        m_lblReward->SetText(Format("{0} +{1}", group, row.iRewardStats));
    }
    m_lblCondition->SetText(
        Format(KZPDataManager::GetString("label", "statMorethan"), group, row.iStatsValue));

    const KZPCollectionManager& collections = KZPCollectionManager::inst();
    bEnableRegist = false;
    int sum = 0;
    int count = 0;
    for (size_t slot = 0; slot < m_ctrlItem.size(); ++slot) {
        KZPCtrlItemCollectionElement& element = *m_ctrlItem[slot];
        const int licence = row.iPlayerLicense[slot];
        // Licence 0 marks an unused slot. It stays out of `count`, so a row with three licences
        // fills in thirds.
        if (licence == 0) {
            element.Hide();
            continue;
        }
        const bool registered = collections.IsRegistered(licence);
        element.SetCollectionElement(parent, row, licence, registered);
        sum += registered ? 1 : 0;
        ++count;
        // Reads the marker that SetCollectionElement has just shown or hidden; asked any earlier,
        // it would answer for the previous fill.
        bEnableRegist = bEnableRegist || element.IsRegistrable();
    }
    m_btnSelect->target = parent;
    m_btnSelect->parameter = row.iID;
    m_btnSelect->GetObject().Require<Button>().SetEnabled(bEnableRegist);

    // A row without licences has nothing to fill, and shows as not begun.
    const float fill = count == 0 ? 0.0f : std::min(static_cast<float>(sum) / count, 1.0f);
    const KZPColorManager& colours = KZPColorManager::inst();
    m_sprGage->fillAmount = fill;
    // Two of three registered give about 0.67 and the progress look; three of three give exactly 1
    // and the complete one.
    if (fill < 1) {
        m_sprGage->color = colours.m_clrProgress;
        m_lblProgress->SetText(KZPDataManager::GetString("label", bEnableRegist ? "register" : "progress"));
    } else {
        m_sprGage->color = colours.m_clrComplete;
        m_lblProgress->SetText(KZPDataManager::GetString("label", "complete"));
    }
}

ENGINE_COMPONENT(KZPCtrlItemCollection, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_lblReward, m_lblCondition, m_lblProgress, m_btnSelect, m_sprGage, m_ctrlItem);
}

} // namespace prxm2
