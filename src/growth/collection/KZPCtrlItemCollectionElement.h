#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlCard;
struct sDataCollection;

/// One licence of a collection: the footballer's card, and whether he is registered, can be, or not yet.
class KZPCtrlItemCollectionElement : public KZPCtrl {
public:
    Ref<KZPCtrlCard> m_slotCard;
    Ref<Label> m_lblState;
    Ref<Sprite> m_sprEnable; ///< shown while he can be registered

    /// A tap on the card sends "OnClickPreview" with the licence to `panel`.
    void SetCollectionElement(Object& panel, const sDataCollection& row, int licence, bool registered);
    bool IsRegistrable() const { return m_sprEnable->GetObject().IsActive(); }
};

} // namespace prxm2
