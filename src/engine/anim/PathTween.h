#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A named line through space.
class Path : public Component {
public:
    std::string pathName;
    std::vector<Vec3> nodes;

    /// The first path of that name anywhere in the tree, or null.
    static Path* Find(std::string_view name);
};

/// Moves its object along a named path at a steady speed, on game time.
class PathTween : public Component {
public:
    std::string pathName;
    float speed = 1; ///< units a second
    /// Jumps to the path's first node. Otherwise it travels there from where it is.
    bool startsOnPath = false;
    bool facesForward = false; ///< turns its z axis along the path

    Event finished;

    /// Throws DataError when there is no such path.
    void Play();
    void Stop() { m_ahead.clear(); }
    bool IsPlaying() const { return !m_ahead.empty(); }

    void OnFrame() override;

private:
    std::vector<Vec3> m_ahead; ///< the nodes still to reach, the next one last
};

} // namespace engine
