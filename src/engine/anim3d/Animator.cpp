#include "engine/anim3d/Animator.h"

#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

bool Running(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.IsShown();
}

/// The shown renderers of `object` and of its descendants. A body, its hair and each item of clothing are
/// renderers of their own on one skeleton. A descendant with an animator of its own is left to it. Whether a
/// renderer is skinned is asked when it is posed, since its mesh may be given after it is shown.
void CollectShown(const Object& object, std::vector<Ref<MeshRenderer>>& found) {
    if (!object.IsShown())
        return;
    if (MeshRenderer* renderer = object.Get<MeshRenderer>(); renderer && renderer->IsEnabled())
        found.emplace_back(renderer);
    for (const std::unique_ptr<Object>& child : object.ChildList()) {
        if (!child->Get<Animator>())
            CollectShown(*child, found);
    }
}

} // namespace

void Animator::SetController(std::unique_ptr<AnimationController> controller) {
    m_controller = std::move(controller);
    m_posedStale = true;
    if (m_controller)
        m_controller->events = [this](const ClipEvent& event) { m_raised.push_back(event); };
}

void Animator::OnShow() {
    m_posedStale = true;
    // An animator shown inside another's model takes its renderers from it.
    if (Object* parent = GetObject().Parent()) {
        if (Animator* outer = parent->GetAbove<Animator>())
            outer->m_posedStale = true;
    }
}

void Animator::PartShown(MeshRenderer& renderer) {
    m_posedStale = true;
    if (m_controller && !m_skinning.empty() && renderer.Skinned())
        renderer.SetBoneMatrices(m_skinning);
}

void Animator::FindPosed() {
    m_posed.clear();
    CollectShown(GetObject(), m_posed);
    m_posedStale = false;
}

void Animator::OnLateFrame() {
    if (!m_controller)
        return;
    m_raised.clear();
    m_controller->Update(Time::Delta());
    m_controller->Skinning(glm::mat4(1), m_skinning);
    if (m_posedStale)
        FindPosed();
    // Those hidden since are passed over; each is found again when shown, and posed then.
    for (const Ref<MeshRenderer>& posed : m_posed) {
        MeshRenderer* renderer = posed.Get();
        if (renderer && Running(*renderer) && renderer->Skinned())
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
