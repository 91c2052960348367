#pragma once

#include <memory>

#include "engine/draw3d/Mesh.h"

namespace engine {

/// A box of that size around its centre, with a flat normal on each face.
std::shared_ptr<Mesh> MakeBox(Vec3 size);

/// A ball of radius 1 in bands and slices, with 2 × bands × slices triangles.
std::shared_ptr<Mesh> MakeBall(int bands, int slices);

/// A strip 2 long along x and 0.6 tall, facing a camera before it: its left half hangs on bone 0 and its
/// right half on bone 1. Its second morph lifts its top edge by 1.
std::shared_ptr<Mesh> MakeSkinnedStrip();

} // namespace engine
