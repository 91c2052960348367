#pragma once

#include <memory>

#include "engine/draw3d/Material.h"
#include "engine/draw3d/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {

/// Shows a mesh where its object stands in the 3D world, to the cameras that see its layer, while it is
/// shown. A 3D object is placed by its transform and its ancestors' alone; the layout does not move it.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh; ///< nothing is drawn without one
    Material material;
    int layer = 0; ///< 0 to 31

    /// The shown ones, in the order of their showing. Good until the tree next changes.
    static const std::vector<MeshRenderer*>& AllShown();

    void OnShow() override;
    void OnHide() override;
};

/// The light of the 3D world, shining along its object's forward. The first one shown lights every camera's
/// picture; without one, meshes show their own colours unlit.
class DirectionalLight : public Component {
public:
    Color color = kWhite;
    Color ambient{0.35f, 0.35f, 0.35f, 1};

    /// What the shown light gives.
    static Lighting Current();

    void OnShow() override;
    void OnHide() override;
};

/// From the object's space to the world's.
glm::mat4 ToWorld(const Object& object);

} // namespace engine
