/*
 * Moves its object by the pointer's deltas while m_home holds the place it came from. A filled
 * m_home also means that a drag is under way, so hiding the object halfway ends it without a drop.
 */
#include "engine/widgets/Draggable.h"

#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"

namespace engine {

std::vector<Object*> Draggable::Targets() const {
    std::vector<Object*> targets = Input::ObjectsAt(Input::PointerPosition());
    std::erase_if(targets, [this](const Object* each) { return each->IsInside(GetObject()); });
    return targets;
}

void Draggable::OnCreate() {
    Sense& sense = GetObject().sense;
    sense.touch = Touch::Accept;
    // Axes that were already chosen are kept.
    if (sense.drags == DragAxes::None)
        sense.drags = DragAxes::Both;
}

void Draggable::OnDragStart() {
    m_home = GetObject().transform.position;
    GetObject().look.raised = true;
    pick.Raise();
}

void Draggable::OnDrag(Vec2 delta) {
    if (m_home)
        MoveCenterTo(GetObject(), CanvasRect(GetObject()).Center() + delta);
}

void Draggable::OnDragEnd() {
    if (!m_home)
        return;
    // Its place is restored before the event, so a listener can move the object without that being
    // undone.
    PutDown();
    drop.Raise();
}

void Draggable::PutDown() {
    if (!m_home)
        return;
    GetObject().transform.position = *std::exchange(m_home, std::nullopt);
    GetObject().look.raised = false;
}

ENGINE_COMPONENT(Draggable, Component) {
    ENGINE_FIELDS(pick, drop);
}

} // namespace engine
