#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// After a stall the game slows down, rather than running ever more fixed steps to catch up.
constexpr double kLongestFrame = 1.0 / 3;

} // namespace

void Time::BeginFrame(double realDelta) {
    const double delta = std::min(realDelta, kLongestFrame) * m_scale;
    ++m_frame;
    m_realNow += realDelta;
    m_realDelta = static_cast<float>(realDelta);
    m_now += delta;
    m_delta = static_cast<float>(delta);
    m_fixedDebt += delta;
}

bool Time::NextFixedStep() {
    m_inFixedStep = m_fixedDebt >= kFixedStep;
    if (m_inFixedStep)
        m_fixedDebt -= kFixedStep;
    return m_inFixedStep;
}

} // namespace engine
