#pragma once

#include "net/KZPWebServer.h"

namespace prxm2 {

/// Ends once the calls made so far, and those that their replies led to, have been answered. No screen is
/// told of a fault of the server, so looking at the state afterwards is the one way to notice every failure.
inline Routine UntilAnswered() {
    // A call that waits its turn is posted in the frame after the one before it was answered.
    for (int quietFrames = 0; quietFrames < 2;) {
        co_await NextFrame();
        quietFrames = KZPWebServer::inst().IsValidRequest() ? quietFrames + 1 : 0;
    }
}

} // namespace prxm2
