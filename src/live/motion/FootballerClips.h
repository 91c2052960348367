#pragma once

#include <deque>
#include <string_view>

#include "engine/anim3d/BoneClip.h"

namespace prxm2 {

/// Every clip of the footballer, made in code on the bones of his skeleton: rotations of the joints, and the
/// positions of the hips and of the point where a held ball sits. A clip's name says what it shows; those of
/// the left foot end in ".L". The list never moves its clips, so the graph can point at them.
class FootballerClips {
public:
    FootballerClips();

    /// The clip of that name; throws DataError when there is none.
    const engine::BoneClip& operator[](std::string_view name) const;

    const std::deque<engine::BoneClip>& All() const { return m_clips; }

private:
    std::deque<engine::BoneClip> m_clips;
};

} // namespace prxm2
