#pragma once

#include <memory>
#include <string_view>

#include "engine/anim3d/Skeleton.h"

namespace prxm2 {

/// The bones of every footballer, by name. Clips, the look-at and the ball's hold point find bones by these.
namespace bones {
inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kSpine = "Spine";
inline constexpr std::string_view kChest = "Chest";
inline constexpr std::string_view kNeck = "Neck";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kShoulderL = "Shoulder.L";
inline constexpr std::string_view kShoulderR = "Shoulder.R";
inline constexpr std::string_view kUpperArmL = "UpperArm.L";
inline constexpr std::string_view kUpperArmR = "UpperArm.R";
inline constexpr std::string_view kLowerArmL = "LowerArm.L";
inline constexpr std::string_view kLowerArmR = "LowerArm.R";
inline constexpr std::string_view kHandL = "Hand.L";
inline constexpr std::string_view kHandR = "Hand.R";
inline constexpr std::string_view kUpperLegL = "UpperLeg.L";
inline constexpr std::string_view kUpperLegR = "UpperLeg.R";
inline constexpr std::string_view kLowerLegL = "LowerLeg.L";
inline constexpr std::string_view kLowerLegR = "LowerLeg.R";
inline constexpr std::string_view kFootL = "Foot.L";
inline constexpr std::string_view kFootR = "Foot.R";
inline constexpr std::string_view kToeL = "Toe.L";
inline constexpr std::string_view kToeR = "Toe.R";
/// Where a held ball sits; clips move it, before the chest for a catch and over the head for a throw-in.
inline constexpr std::string_view kBallHold = "BallHold";
} // namespace bones

/// The skeleton shared by every footballer, made on first use. Its bind pose is a T-pose: every bone's rest
/// rotation is none. He stands on his origin, between his feet, facing +z with +x to his right; metres.
const std::shared_ptr<const engine::Skeleton>& FootballerSkeleton();

} // namespace prxm2
