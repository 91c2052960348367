#pragma once

#include <cmath>

namespace engine {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    Back, ///< overshoots a little and settles
};

/// Bends a fraction of the time, from 0 to 1, into a fraction of the way.
inline float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Back: return 1 + left * left * (1.7f - 2.7f * left);
    default: return t;
    }
}

} // namespace engine
