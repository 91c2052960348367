#pragma once

#include <array>

#include "engine/anim/Animation.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlEmblem;

/// The kick-off intro of the pre-match screen: the two emblems come in, a marker shows while the players
/// are dressed, and they leave again.
class KZPCtrlPopupMatchReady : public KZPCtrl {
public:
    std::array<Ref<KZPCtrlEmblem>, 2> m_ctrlEmblem; ///< home, away
    std::array<Ref<Sprite>, 2> m_sprTeamColor;
    Ref<Object> m_trmPrepare;
    Ref<Animation> m_animStart;

    /// Each ends when its clip has stopped.
    Routine OnStartMatchReady();
    Routine OnEndMatchReady();
};

} // namespace prxm2
