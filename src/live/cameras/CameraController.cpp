/*
 * Each frame applies the held keys to its own object's place, height keys first and ground keys
 * only without them, then turns it by the pointer's drag.
 */
#include "live/cameras/CameraController.h"

#include "engine/draw3d/Space.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace prxm2 {

ENGINE_COMPONENT(CameraController, Component) {
    ENGINE_FIELDS(speed);
}

namespace {

// Both keys of one direction together still count as 1, and opposite directions cancel to 0.
float Axis(Key negative, Key negativeToo, Key positive, Key positiveToo) {
    return static_cast<float>(Input::IsKeyHeld(positive) || Input::IsKeyHeld(positiveToo)) -
           static_cast<float>(Input::IsKeyHeld(negative) || Input::IsKeyHeld(negativeToo));
}

} // namespace

void CameraController::OnFrame() {
    Transform& place = GetObject().transform;
    const float step = speed * Time::Delta();
    if (Input::IsKeyHeld(Key::Q)) {
        place.position.y -= step;
    } else if (Input::IsKeyHeld(Key::E)) {
        place.position.y += step;
    } else {
        const Quat turn = space::Normalized(place.rotation);
        place.position += turn * space::kForward * Axis(Key::S, Key::Down, Key::W, Key::Up) * step;
        place.position += turn * space::kRight * Axis(Key::A, Key::Left, Key::D, Key::Right) * step;
    }
    const Vec2 pointer = Input::PointerPosition();
    const bool held = Input::IsButtonHeld(PointerButton::Primary);
    // The frame of the press only records the pointer, so a jump between two drags never turns the
    // view. Multiplying on the left turns about the world's up, which keeps the horizon level.
    if (held && m_turning)
        place.rotation = space::AngleAxis(-0.1f * (pointer.x - m_lastPointer.x), space::kUp) *
                         space::Normalized(place.rotation);
    m_turning = held;
    m_lastPointer = pointer;
}

} // namespace prxm2
