#pragma once

#include "net/records/ClubRecords.h"

namespace prxm2 {

constexpr int kFirstArcadeStage = 1001;

/// An arcade stage's club as far as the match engine cares, with styles and roles drawn as its screen does.
std::shared_ptr<CClubInfo> ArcadeClub(int stageID);

} // namespace prxm2
