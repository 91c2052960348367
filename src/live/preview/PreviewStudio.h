#pragma once

#include "core/Prelude.h"

namespace engine {
class Camera3D;
class DirectionalLight;
class Object;
} // namespace engine

namespace prxm2 {

class KZPM3DModel;

/// The little studio in which the 3D previews film their footballer: the preview model on a layer of its own,
/// at ease, and a camera on a turntable that frames him from head to boots.
namespace PreviewStudio {

/// The layer of the preview model and of the camera that films him; the world is layer 0.
constexpr int kLayer = 1;

/// Makes the camera of "RTCam_Body" film the preview layer alone into a surface of its own, from before
/// the turntable's centre. Done once; later calls give the same camera.
Camera3D& SetUpCamera(Object& camera);

/// Sets the turntable at the footballer's middle, so that turning it turns the camera about him.
void PlaceTurntable(Object& turntable, const KZPM3DModel& model);

/// Puts every mesh of the model on the preview layer, and gives him a pose at ease when nothing poses him.
void SetUpModel(KZPM3DModel& model);

/// Sets the light of the preview layer at the turntable, over the footballer, so that its shadows fall on
/// him, and turns it with the camera.
void PlaceLight(DirectionalLight& light, const Object& turntable);

} // namespace PreviewStudio

} // namespace prxm2
