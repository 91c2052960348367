#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// The ball's size: a match ball is about 22 cm across.
constexpr float kBallRadius = 0.11f;

/// Gives the ball model its looks: a round, panelled football under "Model_3D" and a flat white disc under
/// "Model_2D" for the top view. The meshes and textures are made once and shared.
void DressBallModel(Object& model);

/// Gives a live player's top-view marker its looks: its first child a disc that takes the side's colour,
/// with a "Position" strip at its front that takes the position's colour, over a dark rim. Both start white,
/// so that a tint shows as it is. The blob shadow becomes a soft dark patch on the grass.
void DressMarker(Object& marker, Object& shadow);

} // namespace prxm2
