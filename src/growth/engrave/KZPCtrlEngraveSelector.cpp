/*
 * Stores the card and slot it is opened for and shows itself, without listing or requesting
 * anything.
 */
#include "growth/engrave/KZPCtrlEngraveSelector.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlEngraveSelector::SetPopup(Object* /*parent*/, int playerID, int slot) {
    m_playerID = playerID;
    m_slot = slot;
    Show();
}

ENGINE_COMPONENT(KZPCtrlEngraveSelector, KZPCtrl) {}

} // namespace prxm2
