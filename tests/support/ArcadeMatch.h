#pragma once

#include "net/records/ClubRecords.h"

namespace prxm2 {

constexpr int kFirstArcadeStage = 1001;

/// An arcade stage's club as far as the match engine cares, with styles and roles drawn as its screen does.
std::shared_ptr<CClubInfo> ArcadeClub(int stageID);

/// A national team's club at a level (from 1) as far as the match engine cares, with the roles and styles of
/// its table row, as the national-team screen builds it.
std::shared_ptr<CClubInfo> NationalTeamClub(int nation, int level);

} // namespace prxm2
