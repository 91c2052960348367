/*
 * Answers what a camera asks of each shown mesh: which level of detail to draw, how far it can
 * reach and where its morphed vertices are. SetMorphWeight records the weights and the slots in
 * use; Reach and MorphedVertices read both, and the blend is kept until a weight or the mesh
 * changes. The lights give their colours and the matrix of their shadow box, and ToWorld places
 * everything in the world.
 */
#include "engine/draw3d/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

struct ShownMeshes : std::vector<MeshRenderer*> {};
struct ShownLights : std::vector<DirectionalLight*> {};

} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::AllShown() {
    return RunState<ShownMeshes>();
}

void MeshRenderer::SetBoneMatrices(std::span<const glm::mat4> bones) {
    m_bones.assign(bones.begin(), bones.begin() + std::min<std::ptrdiff_t>(std::ssize(bones), kMaxBones));
    // A posed vertex is a blend of its bones' moves of it, so it lies no farther out than the farthest bone
    // would take the farthest vertex.
    m_boneMove = 0;
    // Starts at 1 and not 0, because vertices on bones that were not given stay at rest, and the
    // reach must still cover them.
    m_boneScale = 1;
    for (const glm::mat4& bone : m_bones) {
        m_boneMove = std::max(m_boneMove, glm::length(Vec3(bone[3])));
        m_boneScale = std::max({m_boneScale, glm::length(Vec3(bone[0])), glm::length(Vec3(bone[1])),
                                glm::length(Vec3(bone[2]))});
    }
}

float MeshRenderer::Reach(const Mesh& shown) const {
    float reach = shown.Radius();
    for (const int slot : m_active) {
        // The slots were checked against the finest mesh, and a coarser level may have fewer
        // morphs. The moves are summed as if all pointed straight outwards: a radius of 2 and a
        // reach of 0.5 at a weight of -1 give 2.5.
        if (slot < shown.MorphCount())
            reach += std::abs(m_weights[static_cast<size_t>(slot)]) * shown.MorphReach(slot);
    }
    if (shown.Skinned() && !m_bones.empty())
        reach = std::max(reach, m_boneMove + m_boneScale * reach);
    return reach;
}

const Mesh* MeshRenderer::MorphedMesh() const {
    return details.empty() ? mesh.get() : details.front().mesh.get();
}

bool MeshRenderer::SetMorphWeight(int slot, float weight) {
    // A NaN would never equal 0 or itself, and so would upset the tests below that keep m_active
    // right.
    if (!std::isfinite(weight))
        weight = 0;
    const Mesh* morphed = MorphedMesh();
    if (!morphed || slot < 0 || slot >= morphed->MorphCount())
        return false;
    if (m_weights.size() < static_cast<size_t>(morphed->MorphCount()))
        m_weights.resize(static_cast<size_t>(morphed->MorphCount()));
    float& current = m_weights[static_cast<size_t>(slot)];
    // Setting the same weight every frame keeps the blend that is already there.
    if (current == weight)
        return true;
    // A slot enters the list when its weight leaves 0 and goes when it returns to 0, so it is
    // there at most once; from 0.5 to 0.7 the list stays as it is.
    if (current == 0)
        m_active.push_back(slot);
    else if (weight == 0)
        std::erase(m_active, slot);
    current = weight;
    // No mesh has the serial 0, so the next MorphedVertices must blend again.
    m_morphedFrom = 0;
    return true;
}

float MeshRenderer::MorphWeight(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < m_weights.size() ? m_weights[static_cast<size_t>(slot)]
                                                                     : 0;
}

void MeshRenderer::ClearMorphs() {
    m_weights.clear();
    m_active.clear();
    m_morphed.clear();
    m_morphedFrom = 0;
}

std::span<const MeshVertex> MeshRenderer::MorphedVertices(const Mesh& shown) {
    const auto hasMorph = [&](int slot) { return slot < shown.MorphCount(); };
    if (std::ranges::none_of(m_active, hasMorph))
        return {};
    // One blend is kept, for one mesh: cameras that see different levels make it anew at each
    // change. The span given back looks into m_morphed, so it holds only until the next blend or
    // ClearMorphs.
    if (m_morphedFrom != shown.Serial()) {
        std::vector<int> active;
        std::ranges::copy_if(m_active, std::back_inserter(active), hasMorph);
        ApplyMorphs(shown.Data(), m_weights, active, m_morphed);
        m_morphedFrom = shown.Serial();
    }
    return m_morphed;
}

Mesh* MeshRenderer::MeshFor(const Camera3D& camera) const {
    return MeshFor(camera, ToWorld(GetObject()));
}

Mesh* MeshRenderer::MeshFor(const Camera3D& camera, const glm::mat4& toWorld) const {
    if (details.empty())
        return mesh.get();
    // Every level is judged by the finest mesh's size, so the choice does not depend on which
    // level was drawn before.
    const Mesh* finest = details.front().mesh.get();
    const float scale = std::max(
        {glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
    const float radius = (finest ? finest->Radius() : 0) * scale;
    const int chosen = ChooseDetail(details, camera.ScreenHeight(Vec3(toWorld[3]), radius));
    return chosen < 0 ? nullptr : details[static_cast<size_t>(chosen)].mesh.get();
}

int ChooseDetail(std::span<const MeshRenderer::Detail> details, float screenHeight) {
    // Takes the first that fits, so the levels must run from the largest height to the smallest:
    // with 0.5 and 0.1, a height of 0.3 gives 1 and 0.05 gives -1.
    const auto found = std::ranges::find_if(
        details, [&](const MeshRenderer::Detail& detail) { return screenHeight >= detail.screenHeight; });
    return found == details.end() ? -1 : static_cast<int>(found - details.begin());
}

bool MeshRenderer::Skinned() const {
    const Mesh* shown = MorphedMesh();
    return shown && shown->Skinned();
}

void MeshRenderer::OnShow() {
    RunState<ShownMeshes>().push_back(this);
    if (Skinned()) {
        if (BonePoser* poser = GetObject().GetAbove<BonePoser>())
            poser->PartShown(*this);
    }
}

void MeshRenderer::OnHide() {
    std::erase(RunState<ShownMeshes>(), this);
}

const DirectionalLight* DirectionalLight::FirstFor(int layers) {
    for (const DirectionalLight* light : RunState<ShownLights>()) {
        // One shared bit is enough: the masks 6 and 3 share layer 1.
        if ((light->layerMask & layers) != 0)
            return light;
    }
    return nullptr;
}

Lighting DirectionalLight::Given() const {
    const glm::mat4 toWorld = ToWorld(GetObject());
    const Vec3 along = glm::mat3(toWorld) * space::kForward;
    const float length = glm::length(along);
    // Dividing by the length takes the object's scale out. A scale of 0 leaves no direction, and
    // then the light comes from straight above.
    const Vec3 towardsLight = length > 0 ? -along / length : space::kUp;
    Lighting lighting{.towardsLight = towardsLight, .light = color, .ambient = ambient};
    if (shadows && shadowSize > 0) {
        lighting.shadows = true;
        const float size = shadowSize;
        const Quat turn = space::LookRotation(-towardsLight, glm::mat3(toWorld) * space::kUp);
        // The near plane lies at -size, behind the object, so the box is centred on it: a size of
        // 10 spans 20 each way.
        lighting.worldToShadow =
            space::Orthographic(size, 1, -size, size) * space::ViewOf(Vec3(toWorld[3]), turn);
    }
    return lighting;
}

void DirectionalLight::OnShow() {
    RunState<ShownLights>().push_back(this);
}

void DirectionalLight::OnHide() {
    std::erase(RunState<ShownLights>(), this);
}

glm::mat4 ToWorld(const Object& object) {
    const Transform& own = object.transform;
    const glm::mat4 local = space::Compose(own.position, own.rotation, own.scale);
    // The parent's matrix stands on the left and so acts last: under a parent at x = 10 with a
    // scale of 2, a child at x = 3 lands at 16.
    return object.Parent() ? ToWorld(*object.Parent()) * local : local;
}

ENGINE_COMPONENT(MeshRenderer, Component) {
    ENGINE_FIELDS(layer, castsShadow, receivesShadow);
}

ENGINE_COMPONENT(DirectionalLight, Component) {
    ENGINE_FIELDS(color, ambient, shadows, shadowSize, layerMask);
}

} // namespace engine
