#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The colours in which the user may write. The chosen one is an index into the palette, kept in the
/// settings, so the palette keeps its order.
class KZPCtrlChatColorTable : public KZPCtrl {
public:
    Ref<Object> m_rootIcons;        ///< a button for each colour, whose first child is its swatch
    std::vector<Color> m_colorList; ///< the palette
    std::vector<Ref<Sprite>> m_colorBox;

    /// The colour at that index, or the first for one outside the palette.
    Color ColorAt(int index) const;

    void OnCreate() override;
    void OnClickColorPick(int idx);
    void OnClickExit() override { Hide(); }
};

} // namespace prxm2
