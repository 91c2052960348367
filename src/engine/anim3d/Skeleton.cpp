/*
 * Turns bone transforms held relative to their parents into model-space matrices, and those into
 * the matrices a skinned mesh is drawn with. The constructor enforces that parents come first,
 * which lets ToModel finish in one forward loop, and it gets the inverse bind matrices by running
 * the bind pose through that same loop.
 */
#include "engine/anim3d/Skeleton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/draw3d/Space.h"

namespace engine {

glm::mat4 BoneTransform::Matrix() const {
    return space::Compose(position, rotation, scale);
}

BoneTransform BoneTransform::Mix(const BoneTransform& from, const BoneTransform& to, float t) {
    return {glm::mix(from.position, to.position, t), space::Slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

std::vector<glm::mat4> Pose::ToModel(const Skeleton& skeleton) const {
    std::vector<glm::mat4> model;
    ToModel(skeleton, model);
    return model;
}

void Pose::ToModel(const Skeleton& skeleton, std::vector<glm::mat4>& model, int from) const {
    model.resize(static_cast<std::size_t>(skeleton.Count()));
    for (int bone = std::max(from, 0); bone < skeleton.Count(); ++bone) {
        // A pose with fewer entries than the skeleton is allowed: a bone without one gets the
        // identity and so coincides with its parent.
        const glm::mat4 own = bone < static_cast<int>(local.size()) ? local[bone].Matrix() : glm::mat4(1);
        const int parent = skeleton[bone].parent;
        // The parent's index is lower, so its matrix is already final, either from this loop or
        // from what the caller left before `from`.
        model[bone] = parent < 0 ? own : model[parent] * own;
    }
}

void Pose::ToSkinning(const Skeleton& skeleton, std::span<glm::mat4> out) const {
    const std::vector<glm::mat4> model = ToModel(skeleton);
    const std::span<const glm::mat4> inverseBind = skeleton.InverseBind();
    // Matrices in `out` beyond the skeleton's bones are left as they were.
    for (std::size_t bone = 0; bone < out.size() && bone < model.size(); ++bone)
        out[bone] = model[bone] * inverseBind[bone];
}

std::vector<glm::mat4> Pose::ToSkinning(const Skeleton& skeleton) const {
    std::vector<glm::mat4> out(skeleton.Count());
    ToSkinning(skeleton, out);
    return out;
}

Skeleton::Skeleton(std::vector<Bone> bones) : m_bones(std::move(bones)) {
    Pose bind;
    for (int bone = 0; bone < Count(); ++bone) {
        const Bone& each = m_bones[bone];
        if (each.parent < -1 || each.parent >= bone)
            throw DataError(fmt::format("the bone \"{}\" comes before its parent", each.name));
        if (!m_byName.emplace(each.name, bone).second)
            throw DataError(fmt::format("two bones are named \"{}\"", each.name));
        bind.local.push_back(each.bind);
    }
    // ToModel reads only the bones, so it can run here while m_inverseBind is still being filled.
    for (const glm::mat4& model : bind.ToModel(*this))
        m_inverseBind.push_back(glm::inverse(model));
}

int Skeleton::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? -1 : found->second;
}

Pose Skeleton::BindPose() const {
    Pose pose;
    for (const Bone& bone : m_bones)
        pose.local.push_back(bone.bind);
    return pose;
}

} // namespace engine
