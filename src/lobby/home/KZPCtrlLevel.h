#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/emblem/KZPCtrlEmblem.h"

namespace prxm2 {

/// The plate with the user's club name and emblem, in the club's colours.
class KZPCtrlLevel : public KZPCtrl {
public:
    Ref<Label> m_lblClubName;
    Ref<Sprite> m_sprBG;
    Ref<KZPCtrlEmblem> m_ctrlEmblem;

    void SetControl();
    void UpdateControl() override { SetControl(); }
};

} // namespace prxm2
