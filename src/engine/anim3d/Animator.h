#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/anim3d/AnimationController.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays an animation controller on the skinned meshes of its own object and of its descendants (but those
/// under another animator), all on the controller's skeleton. After every OnFrame and routine of a frame, it
/// moves the controller on by the frame's game time, poses each skinned MeshRenderer where the animator's
/// object then stands, and sends each clip event the controller raised to the object's components as a
/// named message: its name, carrying its value as an integer. A handler without parameters hears it too.
/// Nothing moves while there is no controller, or while the object is hidden.
class Animator : public Component, public BonePoser {
public:
    Animator() = default;
    /// A copy starts without a controller, since a controller is one model's: each clone of a template is
    /// given its own.
    Animator(const Animator& original) : Component(original) {}
    Animator& operator=(const Animator&) = delete;

    /// Plays `controller` from now on; null stops. The controller's own event sink is taken over.
    void SetController(std::unique_ptr<AnimationController> controller);
    AnimationController* GetController() const { return m_controller.get(); }

    void OnShow() override;
    void OnLateFrame() override;

    /// A character swaps its parts late in the frame, after the animator has run: a part shown then is posed
    /// at once.
    void PartShown(MeshRenderer& renderer) override;

private:
    void FindPosed();

    std::unique_ptr<AnimationController> m_controller;
    /// The shown renderers it poses, found again only after one below it is shown: walking the tree and
    /// posing the hidden parts every frame cost more than the animation itself.
    std::vector<Ref<MeshRenderer>> m_posed;
    bool m_posedStale = true;
    std::vector<ClipEvent> m_raised;   ///< by the update under way
    std::vector<ClipEvent> m_sending;  ///< those of this frame's update, being sent
    std::vector<glm::mat4> m_skinning; ///< kept between frames to spare allocations
};

} // namespace engine
