/*
 * Runs an event pane's countdown as a routine that rewrites one label each frame.
 */
#include "lobby/events/EventCountdown.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"

namespace prxm2 {

// The time is read through the pointer on each pass, so a new value set by its owner takes effect
// mid-run.
Routine CountDown(float* cool, Ref<Label> label) {
    while (true) {
        co_await EndOfFrame();
        if (*cool <= 0) {
            label->SetText(Format("{0}", KZPDataManager::GetString("label", "endedEvent")));
            co_return;
        }
        *cool = std::max(0.f, *cool - Time::Delta());
        label->SetText(KZPGlobal::TimeLeftString(static_cast<int>(*cool)));
    }
}

} // namespace prxm2
