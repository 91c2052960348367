#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Marks a label that holds Persian or Arabic whatever the language. Every label joins and orders such text
/// line by line as it draws, so its refresh leaves the text as it is.
class KZPLocalLabelFA : public KZPCtrl {};

} // namespace prxm2
