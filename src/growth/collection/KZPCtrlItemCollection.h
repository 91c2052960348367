#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlItemCollectionElement;
struct sDataCollection;

/// One collection of the collection screen: its name, reward and threshold, its licences, and how far it is.
/// Its object is named after the collection, and `m_category` is its tab.
class KZPCtrlItemCollection : public KZPCtrl {
public:
    Ref<Label> m_lblTitle, m_lblReward, m_lblCondition, m_lblProgress;
    Ref<KZPButtonMessage> m_btnSelect;
    Ref<Sprite> m_sprGage;
    std::array<Ref<KZPCtrlItemCollectionElement>, 5> m_ctrlItem;
    bool bEnableRegist = false;

    void SetCollectionData(const sDataCollection& row, Object& parent);
};

} // namespace prxm2
