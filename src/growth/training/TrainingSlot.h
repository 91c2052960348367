#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "growth/training/TrainingCamp.h"

namespace prxm2 {

/// What one slot of the camp board shows. The slot's children are "Progress" (with the label "lblProgrees"),
/// "sprLock", "sprIcon" (holding the flag "sprFlag"), "sprAdd" and "sprGage"; any of them may be missing.
class TrainingSlot {
public:
    explicit TrainingSlot(Object& slot) : m_slot(slot) {}

    void ShowLocked() const;

    /// An empty slot offers its add button; one with a camp shows the camp's flag and a full gauge.
    void ShowCamp(const TrainingCamp& camp, bool showProgress) const;

    void SetGauge(float fill) const;
    void SetProgress(std::string_view text) const;
    bool IsProgressShown() const;

private:
    Object* Part(std::string_view name) const { return m_slot.FindDescendant(name); }
    void ShowPart(std::string_view name, bool show) const;

    Object& m_slot;
};

} // namespace prxm2
