/*
 * Looks up the grid's companions on first use and keeps them; the checkbox may be missing, but the
 * extension is added when absent, so Rows can return a reference.
 */
#include "ui/GridCtrl.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

KZPGridExtention& GridCtrl::Rows() {
    if (!m_checkbox)
        m_checkbox = GetGridRoot().Get<KZPCheckbox>();
    if (!m_gridEx)
        m_gridEx = GetGridRoot().GetOrAdd<KZPGridExtention>();
    return *m_gridEx;
}

ENGINE_COMPONENT(GridCtrl, KZPCtrl) {
    ENGINE_FIELDS(m_grid, m_gridEx, m_checkbox);
}

} // namespace prxm2
