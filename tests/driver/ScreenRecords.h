#pragma once

#include "tests/driver/Journey.h"
#include "ui/Ids.h"

namespace prxm2 {

/// Whether VisitEveryScreen shows it; those left out say why in ScreenRecords.cpp.
bool IsVisited(eKZPPanel screen);
bool IsVisited(eCtrl control);

/// The bars, which stand on the screens that have them, and which no visit closes.
bool IsABar(eCtrl control);

/// Opens the popup as the game would, with a record from the tables or the club where it shows one, and
/// gives the seconds that it takes to settle.
double OpenWithARecord(Journey& journey, eCtrl control);
/// Undoes what closing the popup leaves, such as auto play switched on or a tutorial begun.
void CloseWhatItLeft(eCtrl control);

} // namespace prxm2
