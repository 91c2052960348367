#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPEmblemData;

/// One frame or symbol in the emblem editor.
class KZPCtrlItemEmblem : public KZPCtrl {
public:
    static constexpr int kFrame = 0;
    static constexpr int kSymbol = 1;

    Ref<KZPEmblemData> m_data;

    /// A tap tells `editor` the id.
    void SetEmblemPartItem(int type, Object& editor, int id, bool isSelected);
};

} // namespace prxm2
