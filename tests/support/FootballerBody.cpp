/*
 * Supplies a fixed human skeleton of 22 bones, built on the first call and shared by later ones.
 */
#include "tests/support/FootballerBody.h"

namespace prxm2 {

// Each bone names its parent by position in the list, with -1 for the root, so inserting a bone
// means renumbering the parents after it. Offsets are relative to the parent: the head stands at
// 0.98 + 0.12 + 0.18 + 0.22 + 0.10 = 1.60, and a foot at 0.98 - 0.05 - 0.44 - 0.44 = 0.05.
std::shared_ptr<const engine::Skeleton> FootballerBody() {
    using engine::Vec3;
    // Parents first; the left of each pair at -x. Every bone rests unturned, so the bind pose is a T-pose.
    static const auto body = std::make_shared<const engine::Skeleton>(std::vector<engine::Skeleton::Bone>{
        {"Hips", -1, {Vec3(0, 0.98f, 0)}},
        {"Spine", 0, {Vec3(0, 0.12f, 0)}},
        {"Chest", 1, {Vec3(0, 0.18f, 0)}},
        {"Neck", 2, {Vec3(0, 0.22f, 0)}},
        {"Head", 3, {Vec3(0, 0.10f, 0)}},
        {"Shoulder.L", 2, {Vec3(-0.05f, 0.17f, 0)}},
        {"Shoulder.R", 2, {Vec3(0.05f, 0.17f, 0)}},
        {"UpperArm.L", 5, {Vec3(-0.13f, 0, 0)}},
        {"UpperArm.R", 6, {Vec3(0.13f, 0, 0)}},
        {"LowerArm.L", 7, {Vec3(-0.28f, 0, 0)}},
        {"LowerArm.R", 8, {Vec3(0.28f, 0, 0)}},
        {"Hand.L", 9, {Vec3(-0.25f, 0, 0)}},
        {"Hand.R", 10, {Vec3(0.25f, 0, 0)}},
        {"UpperLeg.L", 0, {Vec3(-0.10f, -0.05f, 0)}},
        {"UpperLeg.R", 0, {Vec3(0.10f, -0.05f, 0)}},
        {"LowerLeg.L", 13, {Vec3(0, -0.44f, 0)}},
        {"LowerLeg.R", 14, {Vec3(0, -0.44f, 0)}},
        {"Foot.L", 15, {Vec3(0, -0.44f, 0)}},
        {"Foot.R", 16, {Vec3(0, -0.44f, 0)}},
        {"Toe.L", 17, {Vec3(0, -0.06f, 0.13f)}},
        {"Toe.R", 18, {Vec3(0, -0.06f, 0.13f)}},
        {"BallHold", 2, {Vec3(0, 0.05f, 0.30f)}},
    });
    return body;
}

} // namespace prxm2
