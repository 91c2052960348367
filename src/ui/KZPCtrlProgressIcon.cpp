/*
 * Shows how far a row of steps has been filled, with separate limits for the backgrounds and the
 * fills.
 */
#include "ui/KZPCtrlProgressIcon.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlProgressIcon::SetProgress(int max, int current) const {
    // With a max of 5 and a current of 3, steps 0 to 4 show a background and steps 0 to 2 a fill.
    for (int step = 0; step < std::ssize(m_sprProgress); ++step) {
        m_sprProgressBack.at(step)->Show(current != -1 && step < max);
        m_sprProgress[step]->Show(step < current);
    }
}

ENGINE_COMPONENT(KZPCtrlProgressIcon, KZPCtrl) {
    ENGINE_FIELDS(m_sprProgressBack, m_sprProgress);
}

} // namespace prxm2
