#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A kit's picture and name.
class KZPCtrlItemUniform : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblTitle;
    Ref<Object> m_trmCheck; ///< marks a kit that is worn; optional
    int mUniformID = 0;

    void SetUniformItem(int uniformID);
};

} // namespace prxm2
