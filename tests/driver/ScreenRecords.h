#pragma once

#include "tests/driver/Journey.h"
#include "ui/Ids.h"

namespace prxm2 {

/// Whether VisitEveryScreen shows it; those left out say why in ScreenRecords.cpp.
bool IsVisited(eKZPPanel screen);
bool IsVisited(eCtrl control);

/// Opens the popup as the game would, with a record from the tables or the club where it shows one.
void OpenWithARecord(Journey& journey, eCtrl control);

} // namespace prxm2
