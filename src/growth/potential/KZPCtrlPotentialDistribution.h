#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlPlayerAbility;

/// The distribution menu of the potential page: the points that breakthroughs granted, spent over the four
/// stat groups, and taken back with a reset item. Its buttons carry the "AllStats" that the server is sent:
/// 1 to 4 one point to attack, defence, technique or physical, 0 all points left, spread evenly.
class KZPCtrlPotentialDistribution : public KZPCtrl {
public:
    Ref<Label> m_lblPoten;
    Ref<Object> m_btnDistribute; ///< the four groups' buttons
    Ref<Button> m_btnDistributeAll;
    Ref<Button> m_btnRedistribute;
    Ref<KZPCtrlPlayerAbility> m_ctrlAbility;

    void SetDistributeData(int playerID, int iPoten, int iUsedPoten);
};

} // namespace prxm2
