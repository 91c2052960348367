#pragma once

#include <string>

#include "core/Prelude.h"

namespace prxm2 {

/// Shows a short message to the user. The control manager implements it for the floors below it.
class Toasts {
public:
    virtual void ActiveMessage(const std::string& text) = 0;

    /// Null disconnects. Until something is connected, messages go unseen.
    static void Connect(Toasts* toasts);
    static void Post(const std::string& text);

protected:
    virtual ~Toasts() = default;
};

} // namespace prxm2
