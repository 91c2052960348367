#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// The pitch the match engine plays on: 105 by 68, its centre spot at the origin, x along it.
constexpr float kHalfLength = 52.5f;
constexpr float kHalfWidth = 34;

/// The objects of a built stadium that its components drive.
struct sStadiumParts {
    Ref<Object> crowd;    ///< the stands and the people in them
    Ref<Object> people;   ///< stewards and photographers round the pitch
    Ref<Object> managers; ///< the two managers before their benches
    Ref<Object> boards;   ///< the advertising boards round the pitch
};

/// Builds the floodlit stadium under `root`: striped grass with its markings, goals, flags, boards, four
/// stands with their crowd, benches, floodlights and roofs, each material in one mesh.
sStadiumParts BuildStadium(Object& root);

} // namespace prxm2
