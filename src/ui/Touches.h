#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Button.h"

namespace prxm2 {

/// Lets an object hear touches even if it is no button.
inline void AcceptTouches(Object& object) {
    if (object.sense.touch == Touch::Ignore)
        object.sense.touch = Touch::Accept;
}

/// A button also takes on its disabled look.
inline void SetClickable(Object& object, bool clickable) {
    if (auto* button = object.Get<Button>())
        button->SetEnabled(clickable);
    else
        object.sense.touch = clickable ? Touch::Accept : Touch::Block;
}

} // namespace prxm2
