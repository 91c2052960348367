#pragma once

#include <vector>

#include "engine/anim3d/CameraPath.h"

namespace prxm2 {

class KZPLiveCameraManager;

/// The world's layers that the match cameras see: the stadium and the players.
constexpr int kWorldLayers = 1 << 0;

/// The seven flights of the path camera, in the order of eTweenCameraworks.
std::vector<engine::CameraPath> AuthoredCameraPaths();

/// Puts the four follow cameras, the path camera and the scorer's camera under the manager, where a
/// television director would.
void BuildCameraRig(KZPLiveCameraManager& manager);

} // namespace prxm2
