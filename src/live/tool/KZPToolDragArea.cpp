/*
 * Opts the object into touch and into drags along both axes when the component is created.
 */
#include "live/tool/KZPToolDragArea.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPToolDragArea::OnCreate() {
    GetObject().sense.touch = Touch::Accept;
    GetObject().sense.drags = DragAxes::Both;
}

ENGINE_COMPONENT(KZPToolDragArea, Component) {
    ENGINE_FIELDS(drag);
}

} // namespace prxm2
