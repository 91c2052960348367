#pragma once

#include <string>

#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Writes a memo to a club.
class KZPCtrlPopupEMail : public KZPCtrl {
public:
    /// -1 leaves the recipient to be typed, 0 writes to everyone, and any other ID to that club.
    void SetPopup(int targetID, const std::string& targetName);
};

} // namespace prxm2
