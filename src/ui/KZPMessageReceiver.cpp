/*
 * Makes its object hear touches and sends press, drag and click on by name through Forward.
 */
#include "ui/KZPMessageReceiver.h"

#include "engine/scene/Reflect.h"
#include "ui/Touches.h"

namespace prxm2 {

void KZPMessageReceiver::OnCreate() {
    AcceptTouches(GetObject());
    // Dragging is turned on only if a drag message is named, and axes that the layout has already
    // chosen are kept.
    if (DragAxes& drags = GetObject().sense.drags; !funcDrag.empty() && drags == DragAxes::None)
        drags = DragAxes::Both;
}

void KZPMessageReceiver::Forward(const std::string& name, const Argument& argument) const {
    if (trmMessageReceiver && !name.empty())
        trmMessageReceiver->SendMessage(name, argument, Receiver::Required);
}

ENGINE_COMPONENT(KZPMessageReceiver, Component) {
    ENGINE_FIELDS(trmMessageReceiver, funcPress, funcDrag, funcClick);
}

} // namespace prxm2
