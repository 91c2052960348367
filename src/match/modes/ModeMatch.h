#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "net/records/CallEnums.h"

namespace prxm2 {

// What the mode screens share on the way to a match.

constexpr int kMatchMP = 10;       ///< what an arcade or national-team match costs
constexpr int kSeasonMatchMP = 20; ///< what a match of a season mode (world ranking, league, infinity) costs
constexpr int kSeasonMatchCP = 10;
/// The handle of the question whether to play on with too few condition points.
constexpr int kLowCPHandle = 3;

/// The message box about too few match points. Its OK opens the shop's guide to them.
void OpenNotEnoughMP();

/// The season modes' check after their pre-match confirm: too few match points open `OpenNotEnoughMP`, too
/// few condition points ask `receiver` (handle `kLowCPHandle`) whether to play anyway. True when neither.
bool HasSeasonMatchPoints(Object& receiver);

/// The pre-match confirm of a season mode, at its cost, answering `receiver` with handle `kSeasonConfirm`.
constexpr int kSeasonConfirm = 0;
void OpenSeasonConfirm(Object& receiver, eKZPMatchType type, const std::string& desc,
                       const std::string& icon);

/// A season screen's answer to its message boxes: true when the match goes ahead, that is, after the confirm
/// with the points there, or after the low-CP question.
bool SeasonMatchGoesAhead(int handle, Object& receiver);

/// A kit code for an opponent built on the device: three released kits, the away one unlike the home one.
/// The newest released kit is kept for the clubs of the users.
std::string RandomOpponentUniform();

/// The loop of auto play on a mode screen: 5 s after it starts, `request` asks for the next opponent, unless
/// the match points or the auto-play tickets have run out, which turns auto play off. It ends at once when
/// auto play is turned off meanwhile.
Routine AutoPlayLoop(std::function<void()> request);

} // namespace prxm2
