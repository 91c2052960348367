#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Renderer.h"

namespace engine {

/// Lines in the 3D world for the developer's eye: where a player is heading, where a camera aims.
///
/// A line given during a fixed step lasts until the next fixed step begins, so that it stays on screen in
/// the frames between steps; one given at any other time lasts until the end of its frame. Every shown
/// camera that sees layer 0, the world, draws all of them over its picture of the scene, unlit and never
/// hidden, in one draw call. While none are given nothing is drawn, and nothing is kept.
class DebugLines {
public:
    static void Line(Vec3 from, Vec3 to, Color color);
    /// From `from` to `from + direction`.
    static void Ray(Vec3 from, Vec3 direction, Color color);

    /// The lines that last now, two vertices each.
    static std::span<const LineVertex> Given();

    /// The engine's frame calls these.
    static void BeginFixedStep();
    static void EndFixedStep();
    static void EndFrame();

private:
    static DebugLines& Of();

    /// Those of the last fixed step first, then those of the frame.
    std::vector<LineVertex> m_lines;
    size_t m_fromStep = 0;
    bool m_inStep = false;
};

} // namespace engine
