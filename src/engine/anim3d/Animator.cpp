#include "engine/anim3d/Animator.h"

#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace engine {

void Animator::SetController(std::unique_ptr<AnimationController> controller) {
    m_controller = std::move(controller);
    if (m_controller)
        m_controller->events = [this](const ClipEvent& event) { m_raised.push_back(event); };
}

void Animator::OnLateFrame() {
    if (!m_controller)
        return;
    m_raised.clear();
    m_controller->Update(Time::Delta());
    if (MeshRenderer* renderer = GetObject().Get<MeshRenderer>()) {
        m_controller->Skinning(glm::mat4(1), m_skinning);
        renderer->SetBoneMatrices(m_skinning);
    }
    // A handler may hide or destroy the object, or replace the controller, so the events are sent last and
    // from a list of their own. A destroyed component's memory lasts until the end of the frame.
    std::swap(m_raised, m_sending);
    for (const ClipEvent& event : m_sending)
        GetObject().SendMessage(event.name, event.value);
    m_sending.clear();
}

ENGINE_COMPONENT(Animator, Component) {}

} // namespace engine
