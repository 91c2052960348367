#pragma once

#include "core/Prelude.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"

namespace prxm2 {

/// The countdown of an event pane, at the end of each frame: "Time left: 2 days 3 hours", until `cool` runs
/// out and the label says that the event has ended. `cool` belongs to the component that runs the routine.
Routine CountDown(float* cool, Ref<Label> label);

} // namespace prxm2
