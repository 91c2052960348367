#pragma once

#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A row of steps, such as stars, each with a background and a fill.
class KZPCtrlProgressIcon : public KZPCtrl {
public:
    std::vector<Ref<Sprite>> m_sprProgressBack;
    std::vector<Ref<Sprite>> m_sprProgress;

    /// A `current` of -1 hides them all.
    void SetProgress(int max, int current) const;
};

} // namespace prxm2
