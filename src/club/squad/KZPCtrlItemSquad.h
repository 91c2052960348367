#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A row of the preset list: the preset's number and name, which can be typed over, and its delete button.
class KZPCtrlItemSquad : public KZPCtrl {
public:
    Ref<Label> m_lblNumber;
    Ref<Label> m_lblName; ///< optional; the input shows the name as well
    Ref<Object> m_btnDelete;
    Ref<Object> m_sprLock;
    Ref<Object> m_sprPressed;
    Ref<TextInput> m_inpName;
    std::array<Ref<Object>, 2> m_sprFocus; ///< not selected, selected
    int m_iSquadOrder = 0;

    void SetData(int order, bool isEntries, const std::string& szName);

    /// Renames the preset to what the input holds, if that is a fit name.
    void OnClickChangeName();
};

} // namespace prxm2
