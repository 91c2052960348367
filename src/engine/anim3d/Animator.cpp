#include "engine/anim3d/Animator.h"

#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Gives the skinned renderers of `object` and of its descendants the same bones. A body, its hair and each
/// item of clothing are renderers of their own on one skeleton. A descendant with an animator of its own is
/// left to it.
void PoseAll(const Object& object, std::span<const glm::mat4> bones) {
    if (MeshRenderer* renderer = object.Get<MeshRenderer>()) {
        const Mesh* mesh =
            renderer->details.empty() ? renderer->mesh.get() : renderer->details.front().mesh.get();
        if (mesh && mesh->Skinned())
            renderer->SetBoneMatrices(bones);
    }
    for (const std::unique_ptr<Object>& child : object.ChildList()) {
        if (!child->Get<Animator>())
            PoseAll(*child, bones);
    }
}

} // namespace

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
    m_controller->Skinning(glm::mat4(1), m_skinning);
    PoseAll(GetObject(), m_skinning);
    // A handler may hide or destroy the object, or replace the controller, so the events are sent last and
    // from a list of their own. A destroyed component's memory lasts until the end of the frame.
    std::swap(m_raised, m_sending);
    for (const ClipEvent& event : m_sending)
        GetObject().SendMessage(event.name, event.value);
    m_sending.clear();
}

ENGINE_COMPONENT(Animator, Component) {}

} // namespace engine
