#pragma once

// How strong a player or a squad is: the table's stats, with the bonuses of the card and of the user's club.
// A licence that the table lacks counts as a goalkeeper whose stats are all 0.

#include "club/KZPClubManager.h"

namespace prxm2 {

using StatValues = std::array<float, kStatGroupCount * kStatsPerGroup>;
using GroupSums = std::array<float, kStatGroupCount>;

/// The squad as the user is editing it, which may differ from the one that the server has.
class EditedSquad {
public:
    virtual ~EditedSquad() = default;

    /// The player's slot, or `Reserve` when he is not in it.
    virtual int GetSquadFormation(int playerID) const = 0;
};

namespace KZPGlobal {

/// The sum of each group's six stats. The arrays, where given, take each stat's total, and the part of it
/// that was added after the card's base bonus. `bBase` leaves the club's bonuses out. A goalkeeper's
/// defence and an outfield player's goalkeeping get no bonus at all.
GroupSums GetPlayerAbility(const CPlayer& player, StatValues* oTotalStat, StatValues* oAddStat, bool bBase);

/// All 30 stats together. Here the group without card bonuses does get those of training, engraving and club.
int GetPlayerAbilityTotal(const CPlayer& player);

/// Halves round up; below 0 it only truncates.
int CalcRounding(float fValue);

/// The shown value of a group, which is the rounded average of its stats. `eType` is a `StatGroup`.
int GetPositionAbility(const CPlayer& player, int eType, bool bBase);

/// The shown value of the group that matters for his position: with every bonus, and from the card alone.
int GetHighestAbility(const CPlayer& player);
int GetPlayerBaseMainAbility(const CPlayer& player);

/// The strength of everyone on the pitch: in the user's squad as it is being edited, or in a list of cards.
/// Every pitch player counts, whatever the card list's filter shows: the entry limits of matches go by it.
int GetSqaudAbility();
int GetSqaudAbility(const Players& listPlayer);

/// Tells `GetSqaudAbility()` where the user's players stand. Without it, it goes by their cards.
void SetEditedSquad(const EditedSquad* squad);

/// Another club's card, in the form that the card widget shows.
std::shared_ptr<CPlayer> ConvertToPlayer(const CShortPlayer& player);

} // namespace KZPGlobal
} // namespace prxm2
