/*
 * Builds the footballer's bone hierarchy from a table of names, parents and offsets, and hands out
 * one shared copy. MakeSkeleton walks the table in order, and Bone turns each parent name into an
 * index among the bones already made, so a parent listed after its child would not be found.
 * FootballerSkeleton runs this once and returns the same pointer from then on.
 */
#include "live/model/FootballerSkeleton.h"

#include <vector>

namespace prxm2 {

namespace {

engine::Skeleton::Bone Bone(std::string_view name, std::string_view parent, engine::Vec3 position,
                            const std::vector<engine::Skeleton::Bone>& before) {
    // Stays -1 when no earlier bone bears the parent's name, which is how the hips become the
    // root.
    int index = -1;
    for (int at = 0; at < static_cast<int>(before.size()); ++at) {
        if (before[at].name == parent)
            index = at;
    }
    return {std::string(name), index, {.position = position}};
}

std::shared_ptr<const engine::Skeleton> MakeSkeleton() {
    using namespace bones;
    // Positions are offsets from the parent: the head rests at 0.98 + 0.12 + 0.18 + 0.22 + 0.10 =
    // 1.60 m up.
    struct Row {
        std::string_view name, parent;
        engine::Vec3 position;
    };
    // Parents before children; the left side lies at -x.
    static constexpr Row kRows[] = {
        {kHips, "", {0, 0.98f, 0}},
        {kSpine, kHips, {0, 0.12f, 0}},
        {kChest, kSpine, {0, 0.18f, 0}},
        {kNeck, kChest, {0, 0.22f, 0}},
        {kHead, kNeck, {0, 0.10f, 0}},
        {kShoulderL, kChest, {-0.05f, 0.17f, 0}},
        {kShoulderR, kChest, {0.05f, 0.17f, 0}},
        {kUpperArmL, kShoulderL, {-0.13f, 0, 0}},
        {kUpperArmR, kShoulderR, {0.13f, 0, 0}},
        {kLowerArmL, kUpperArmL, {-0.28f, 0, 0}},
        {kLowerArmR, kUpperArmR, {0.28f, 0, 0}},
        {kHandL, kLowerArmL, {-0.25f, 0, 0}},
        {kHandR, kLowerArmR, {0.25f, 0, 0}},
        {kUpperLegL, kHips, {-0.10f, -0.05f, 0}},
        {kUpperLegR, kHips, {0.10f, -0.05f, 0}},
        {kLowerLegL, kUpperLegL, {0, -0.44f, 0}},
        {kLowerLegR, kUpperLegR, {0, -0.44f, 0}},
        {kFootL, kLowerLegL, {0, -0.44f, 0}},
        {kFootR, kLowerLegR, {0, -0.44f, 0}},
        {kToeL, kFootL, {0, -0.06f, 0.13f}},
        {kToeR, kFootR, {0, -0.06f, 0.13f}},
        {kBallHold, kChest, {0, 0.05f, 0.30f}},
    };
    std::vector<engine::Skeleton::Bone> all;
    for (const Row& row : kRows)
        all.push_back(Bone(row.name, row.parent, row.position, all));
    return std::make_shared<const engine::Skeleton>(std::move(all));
}

} // namespace

const std::shared_ptr<const engine::Skeleton>& FootballerSkeleton() {
    // A local static is initialised once, even if several threads make the first call together.
    static const std::shared_ptr<const engine::Skeleton> skeleton = MakeSkeleton();
    return skeleton;
}

} // namespace prxm2
