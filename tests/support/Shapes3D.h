#pragma once

#include <memory>

#include "engine/draw3d/Mesh.h"

namespace engine {

/// A box of that size around its centre, with a flat normal on each face.
std::shared_ptr<Mesh> MakeBox(Vec3 size);

/// A ball of radius 1 in bands and slices, with 2 × bands × slices triangles.
std::shared_ptr<Mesh> MakeBall(int bands, int slices);

} // namespace engine
