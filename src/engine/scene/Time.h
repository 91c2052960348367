#pragma once

#include <cstdint>

#include "engine/scene/RunState.h"

namespace engine {

constexpr float kFixedStep = 0.02f;

/// The engine's clocks, in seconds since it started. They move only between frames.
class Time {
public:
    /// Game time, which follows the time scale.
    static double Now() { return Clock().m_now; }

    /// The game time that this frame covers. Inside a fixed step it is the step's length.
    static float Delta() { return Clock().m_inFixedStep ? kFixedStep : Clock().m_delta; }

    static double RealNow() { return Clock().m_realNow; }
    static float RealDelta() { return Clock().m_realDelta; }

    /// The number of the current frame, from 1.
    static std::int64_t Frame() { return Clock().m_frame; }

    static float Scale() { return Clock().m_scale; }
    static void SetScale(float scale) { Clock().m_scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    static Time& Clock() { return RunState<Time>(); }

    void BeginFrame(double realDelta);

    /// Enters the next fixed step that is due; false when none is left in this frame.
    bool NextFixedStep();

    double m_now = 0;
    double m_realNow = 0;
    double m_fixedDebt = 0;
    float m_delta = 0;
    float m_realDelta = 0;
    float m_scale = 1;
    std::int64_t m_frame = 0;
    bool m_inFixedStep = false;
};

} // namespace engine
