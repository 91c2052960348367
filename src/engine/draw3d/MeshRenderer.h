#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/draw3d/Material.h"
#include "engine/draw3d/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {

/// Shows a mesh where its object stands in the 3D world, to the cameras that see its layer, while it is
/// shown. A 3D object is placed by its transform and its ancestors' alone; the layout does not move it.
class MeshRenderer : public Component {
public:
    /// One level of detail: its mesh is drawn while the object stands at least `screenHeight` of the
    /// picture's height tall (the height of the ball around the finest mesh, as a fraction).
    struct Detail {
        std::shared_ptr<Mesh> mesh;
        float screenHeight = 0;
    };

    std::shared_ptr<Mesh> mesh; ///< nothing is drawn without one, unless there are levels of detail
    /// Finest first, each needing less of the picture than the one before. When there are any, the first
    /// that the object is tall enough for is drawn instead of `mesh`, and none when it is smaller than all.
    std::vector<Detail> details;
    Material material;
    int layer = 0;              ///< 0 to 31
    bool castsShadow = true;    ///< into the shadows of a light that casts them
    bool receivesShadow = true; ///< darkened where a caster hides it from that light

    /// Poses a skinned mesh: each bone's transform in its object's space (as the skeleton's model transforms
    /// are) times its inverse bind matrix, as the skin numbers them. The object then places the posed mesh in
    /// the world. Those from kMaxBones on are ignored, and bones not given stay at rest. Until it is first
    /// posed, or once posed with none, the mesh is drawn at rest.
    void SetBoneMatrices(std::span<const glm::mat4> bones);
    std::span<const glm::mat4> BoneMatrices() const { return m_bones; }
    /// Whether the shown mesh (or the finest level of detail) is skinned.
    bool Skinned() const;

    /// How much of a morph of the shown mesh (or the finest level of detail) is blended in, usually 0 to 1;
    /// one that is not a number is 0. Only morphs of a weight other than 0 cost anything to draw. False, and
    /// nothing changes, when the mesh has no such morph.
    bool SetMorphWeight(int slot, float weight);
    float MorphWeight(int slot) const;
    void ClearMorphs();

    /// The mesh that this camera sees, or null when none is.
    Mesh* MeshFor(const class Camera3D& camera) const;
    Mesh* MeshFor(const Camera3D& camera, const glm::mat4& toWorld) const;

    /// How far from its object's origin, in the object's space, the shown mesh can reach as it is posed and
    /// morphed now.
    float Reach(const Mesh& shown) const;

    /// The vertices with the morphs blended in; empty while no morph has a weight.
    std::span<const MeshVertex> MorphedVertices(const Mesh& shown);

    /// The shown ones, in the order of their showing. Good until the tree next changes.
    static const std::vector<MeshRenderer*>& AllShown();

    void OnShow() override;
    void OnHide() override;

private:
    const Mesh* MorphedMesh() const;

    std::vector<glm::mat4> m_bones;
    float m_boneMove = 0;         ///< the longest move of a bone's matrix
    float m_boneScale = 1;        ///< the largest scale of a bone's matrix
    std::vector<float> m_weights; ///< one a morph, once any is set
    std::vector<int> m_active;    ///< the slots whose weight is not 0
    std::vector<MeshVertex> m_morphed;
    std::uint64_t m_morphedFrom =
        0; ///< the serial of the mesh m_morphed was blended for; 0 when it must be again
};

/// Whatever poses the skinned renderers below it every frame. A renderer may be shown after that frame's
/// posing, so it asks the nearest poser above it for the current pose as it is shown, and never draws in an
/// old one.
class BonePoser {
public:
    virtual void PartShown(MeshRenderer& renderer) = 0;

protected:
    ~BonePoser() = default;
};

/// The index of the level of detail for an object `screenHeight` of the picture tall, or -1 for none.
int ChooseDetail(std::span<const MeshRenderer::Detail> details, float screenHeight);

/// The light of the 3D world, shining along its object's forward. The first one shown that shares a layer
/// with a camera lights that camera's picture, but only the meshes on its own layers; the others, and all of
/// a camera that no light shares a layer with, show their own colours unlit.
///
/// With shadows on, it casts them within a square of `shadowSize` on each side of its object's position, as
/// seen along the light, and as deep again in front of and behind it. Outside that box nothing is shadowed.
/// A fixed box, rather than one fitted to each camera's view, keeps the shadows' edges still while cameras
/// move, and gives every camera the same sharpness; the scene sets it around what it shows.
class DirectionalLight : public Component {
public:
    Color color = kWhite;
    Color ambient{0.35f, 0.35f, 0.35f, 1};
    bool shadows = false;
    float shadowSize = 10; ///< half the width of the box, in the world's units
    int layerMask = -1;    ///< bit n lights layer n

    bool Lights(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1) != 0; }

    /// The first shown that lights one of these layers, or null.
    static const DirectionalLight* FirstFor(int layers);

    /// What it gives.
    Lighting Given() const;

    void OnShow() override;
    void OnHide() override;
};

/// From the object's space to the world's.
glm::mat4 ToWorld(const Object& object);

} // namespace engine
