#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/base/Geometry.h"
#include "engine/base/Strings.h"

namespace engine {

/// Where a bone lies in its parent's space: scaled, then turned, then moved.
struct BoneTransform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    glm::mat4 Matrix() const;

    /// From `from` at t = 0 to `to` at t = 1: turned the short way round, moved and scaled in straight lines.
    static BoneTransform Mix(const BoneTransform& from, const BoneTransform& to, float t);
};

class Skeleton;

/// A bone transform for each bone of one skeleton, in its order.
struct Pose {
    std::vector<BoneTransform> local;

    /// Each bone's transform from its own space to the model's.
    std::vector<glm::mat4> ToModel(const Skeleton& skeleton) const;
    /// The same into `out`, whose bones before `from` already hold their transforms: parents come first, so
    /// a change to one bone needs only it and those after it done again.
    void ToModel(const Skeleton& skeleton, std::vector<glm::mat4>& out, int from = 0) const;

    /// What a skinned mesh is drawn with: each bone's model transform times its inverse bind matrix, written
    /// into `out`, which holds one matrix a bone.
    void ToSkinning(const Skeleton& skeleton, std::span<glm::mat4> out) const;
    std::vector<glm::mat4> ToSkinning(const Skeleton& skeleton) const;
};

/// The bones of a model, each after its parent, with the pose in which the mesh was bound to them. Made once
/// and shared by every model that uses it.
class Skeleton {
public:
    struct Bone {
        std::string name;
        int parent = -1; ///< an earlier bone, or -1 for a root
        BoneTransform bind;
    };

    /// Throws DataError when a parent does not come before its child, or two bones share a name.
    explicit Skeleton(std::vector<Bone> bones);

    int Count() const { return static_cast<int>(m_bones.size()); }
    const Bone& operator[](int bone) const { return m_bones[bone]; }

    /// The bone of that name, or -1.
    int Find(std::string_view name) const;

    /// Each bone's transform from the model's space to its own in the bind pose.
    std::span<const glm::mat4> InverseBind() const { return m_inverseBind; }

    Pose BindPose() const;

private:
    std::vector<Bone> m_bones;
    std::vector<glm::mat4> m_inverseBind;
    StringMap<int> m_byName;
};

} // namespace engine
