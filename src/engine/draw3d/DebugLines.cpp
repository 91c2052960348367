/*
 * Keeps one shared list of line vertices, split at m_fromStep: the fixed step's before it, the
 * frame's after it. Line adds to the side that m_inStep names, BeginFixedStep drops the front part
 * and EndFrame the back part.
 */
#include "engine/draw3d/DebugLines.h"

#include <array>

#include "engine/scene/RunState.h"

namespace engine {

DebugLines& DebugLines::Of() {
    return RunState<DebugLines>();
}

void DebugLines::Line(Vec3 from, Vec3 to, Color color) {
    DebugLines& lines = Of();
    const Pixel pixel = ToPixel(color);
    const std::array<LineVertex, 2> ends{LineVertex{from, pixel}, LineVertex{to, pixel}};
    if (!lines.m_inStep) {
        lines.m_lines.insert(lines.m_lines.end(), ends.begin(), ends.end());
        return;
    }
    // A step's lines go before the frame's, which are seldom there while a step runs.
    const auto at = lines.m_lines.begin() + static_cast<std::ptrdiff_t>(lines.m_fromStep);
    lines.m_lines.insert(at, ends.begin(), ends.end());
    // Moves the split past the new pair, say from 4 to 6, so that EndFrame keeps it.
    lines.m_fromStep += ends.size();
}

void DebugLines::Ray(Vec3 from, Vec3 direction, Color color) {
    Line(from, from + direction, color);
}

std::span<const LineVertex> DebugLines::Given() {
    return Of().m_lines;
}

void DebugLines::BeginFixedStep() {
    DebugLines& lines = Of();
    lines.m_lines.erase(lines.m_lines.begin(),
                        lines.m_lines.begin() + static_cast<std::ptrdiff_t>(lines.m_fromStep));
    lines.m_fromStep = 0;
    lines.m_inStep = true;
}

void DebugLines::EndFixedStep() {
    Of().m_inStep = false;
}

void DebugLines::EndFrame() {
    DebugLines& lines = Of();
    // Cuts the list at the split, and so leaves the step's lines for later frames.
    lines.m_lines.resize(lines.m_fromStep);
}

} // namespace engine
