#pragma once

#include "net/records/PlayerRecords.h"
#include "standins/server/Feature.h"

namespace prxm2::server {

/// The table `player` has a column for each of these but `ClubName` and `TrainingCool`. The view `card` has
/// them all, for any record that describes a card.
using PlayerField = eKZPMSGPlayer;

/// The `Formation` of a card outside the squad.
constexpr int kTrainingSlot = 999;
constexpr int kReserveSlot = 1000;

/// Adds a card to the club's reserve and gives its id. Its base bonuses are drawn by its grade, from 1 to 5.
int AddPlayer(World& world, int clubId, int license, int grade);

/// One base bonus of a card of that grade.
int DrawBaseBonus(World& world, int grade);

/// Oldest card first, so that cards keep their order from reply to reply.
CPlayerList LoadPlayers(World& world, int clubId);

/// The same, but with that card first, as the replies about a card that has changed give them.
CPlayerList LoadPlayersWithFirst(World& world, int clubId, int playerId);

/// How many more cards the club can hold.
int PlayerRoom(World& world, int clubId);

/// Nothing unless the club owns that card.
std::optional<CPlayer> FindPlayer(World& world, int clubId, int playerId);

void SetPlayerField(World& world, int playerId, PlayerField field, SqlValue value);

/// The caller's card that the argument names. Refuses the call when the club has no such card.
CPlayer CallersPlayer(Call& call, std::string_view argument = "PlayerID");

/// Takes a card out of its club for good, as when it is used up as a material. Its roles go to nobody.
void RemovePlayer(World& world, int clubId, int playerId);

/// A grade from 1 (D) to 5 (S), by the percentages of a player-card item's G1 to G5.
int DrawGrade(World& world, const sDataItem& item);

/// Any footballer of the player table.
int DrawLicense(World& world);

} // namespace prxm2::server
