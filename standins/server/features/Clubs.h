#pragma once

#include "net/records/ClubRecords.h"
#include "standins/server/Feature.h"

namespace prxm2::server {

/// The table `club` has a column for each of these but `PlayerCount` and the `...Cool` fields.
using ClubField = eKZPMSGClubInfo;

/// Adds a club with its starting money, emblem and kits but no players, and gives its id.
int AddClub(World& world, std::string_view name, std::string_view nation);

/// The club's record as a reply carries it. Refuses the call when there is no such club.
CClubInfo LoadClub(World& world, int clubId);

/// The id of the club with that name in either case, or 0.
int FindClubByName(World& world, std::string_view name);

/// A text argument that keeps to the rules for a club's name.
const std::string& ClubNameArgument(const Call& call, std::string_view field);

void SetClubField(World& world, int clubId, ClubField field, SqlValue value);

/// Gives each of the nine roles (Captain to CornerKickerRight) that the player holds to nobody, as when he
/// leaves the club.
void DropRolesOf(World& world, int clubId, int playerId);

/// Adds to GP, SP, TP, MP, CP or any other count.
void Earn(World& world, int clubId, ClubField field, int amount);

/// Takes that amount if the club has it, and tells whether it had.
[[nodiscard]] bool Spend(World& world, int clubId, ClubField field, int amount);

} // namespace prxm2::server
