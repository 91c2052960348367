#pragma once

#include "core/tables/PlayerRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A camp of the chooser: its nation, the groups that it trains up and down, its length and its price.
class KZPCtrlItemTrainingNation : public KZPCtrl {
public:
    Ref<Sprite> m_sprNation;
    Ref<Label> m_lblNation;
    Ref<Label> m_lblAdven;
    Ref<Label> m_lblPanal;
    Ref<Label> m_lblPeriod;
    Ref<Label> m_lblPrice;

    void SetData(bool bGK, const sDataTraining& data);
};

} // namespace prxm2
