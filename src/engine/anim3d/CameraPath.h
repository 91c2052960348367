#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Where a camera stands and how it is turned.
struct CameraPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// A flight of a camera through points over a duration. The camera moves at an even pace along the line
/// through them, bent by the easing, and looks along its way, or at `lookAt` when that is set.
struct CameraPath {
    std::string name;
    std::vector<Vec3> points;
    std::vector<Vec3> lookAt; ///< one a point, or none to look along the way
    float duration = 1;
    Ease ease = Ease::InOut;
    bool loops = false;

    /// The pose `time` seconds in: the first point before the start, the last after the end unless it loops.
    /// A path without points stands at the origin.
    CameraPose Sample(float time) const;
};

/// The named paths of the running engine, so the game can ask for a flight by its name.
namespace camera_paths {

/// Replaces a path of the same name, in place.
void Add(CameraPath path);

/// The path of that name, or null. The pointer lives as long as the run; a later Add of that name changes
/// the path it points at.
const CameraPath* Find(std::string_view name);

} // namespace camera_paths

} // namespace engine
