// The squad that the user picks: its 18 players, team tactics and role holders.

#include <set>

#include "core/tables/GlobalConstants.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

// Checks a submitted squad and writes it to the club's cards and record. SaveSquad reads and
// checks the whole request, with IsWholeSquad judging the slots, before its first write, so a
// refused squad leaves the former one in place. SquadEditsFeature ties the handler to its message.
constexpr int kGoalSlot = 0;
constexpr int kLastPitchSlot = 25;
constexpr int kLastBenchSlot = 32;
constexpr int kFirstStyle = 1;
constexpr int kLastStyle = 4;

// In the order of the club's role fields.
constexpr const char* kRoleKeys[] = {"CaptainID",         "StrikerID",          "PlayMakerID",
                                     "ThrowerLeftID",     "ThrowerRightID",     "FreeKickerLeftID",
                                     "FreeKickerRightID", "CornerKickerLeftID", "CornerKickerRightID"};

/// One goalkeeper, ten others on the pitch and seven on the bench, each slot once.
bool IsWholeSquad(const std::vector<int>& slots) {
    // The set drops repeats, so a smaller size than the vector's means that a slot was given
    // twice.
    const std::set<int> distinct(slots.begin(), slots.end());
    const auto count = [&](int first, int last) {
        return std::ranges::count_if(distinct, [&](int slot) { return slot >= first && slot <= last; });
    };
    // The bench range, 26 to 32, has just seven slots, so each must be filled. Slots outside 0 to
    // 32 are not counted here; SaveSquad bounds them as it reads them.
    return distinct.size() == slots.size() && count(kGoalSlot, kGoalSlot) == 1 &&
           count(kGoalSlot + 1, kLastPitchSlot) == KZPGlobal::iFieldPlayer - 1 &&
           count(kLastPitchSlot + 1, kLastBenchSlot) == KZPGlobal::iCandidatePlayer;
}

// Roles may go to anyone of the club, on the pitch or not, or to nobody.
Answer SaveSquad(Call& call) {
    call.Int("SquadCount", KZPGlobal::iSquadPlayer, KZPGlobal::iSquadPlayer);
    const std::vector<int> ids = call.Ints("PlayerID", KZPGlobal::iSquadPlayer);
    const std::vector<int> slots = call.Ints("PlayerFormation", KZPGlobal::iSquadPlayer, 0, kLastBenchSlot);
    Require(std::set(ids.begin(), ids.end()).size() == ids.size(), "a player twice");
    Require(IsWholeSquad(slots), "not a squad of 11 and 7");

    bool isAnyoneAtCamp = false;
    for (const int id : ids) {
        const auto player = FindPlayer(call, call.clubId, id);
        Require(player.has_value(), "not the club's card");
        isAnyoneAtCamp |= player->Int(PlayerField::Formation) == kTrainingSlot;
    }
    std::vector<int> roles;
    for (const char* key : kRoleKeys) {
        const int holder = call.Int(key);
        Require(holder == 0 || FindPlayer(call, call.clubId, holder).has_value(), "a role for a stranger");
        roles.push_back(holder);
    }
    const int attack = call.Int("Attack", kFirstStyle, kLastStyle);
    const int defense = call.Int("Defense", kFirstStyle, kLastStyle);
    // Held back until here so that a malformed request fails on its own checks first.
    if (isAnyoneAtCamp)
        return Refusal::SaveSquad_PlayerInTraining;

    // Must run before the new slots are set, or it would wipe them. Cards at kTrainingSlot or
    // above keep their place.
    call.db.Run("UPDATE player SET Formation = ? WHERE ClubID = ? AND Formation < ?",
                {kReserveSlot, call.clubId, kTrainingSlot});
    for (size_t place = 0; place < ids.size(); ++place)
        SetPlayerField(call, ids[place], PlayerField::Formation, slots[place]);
    SetClubField(call, call.clubId, ClubField::Attack, attack);
    SetClubField(call, call.clubId, ClubField::Defense, defense);
    // The index is the offset from Captain, so kRoleKeys must keep the order of these fields:
    // index 1, StrikerID, lands one after Captain.
    for (size_t role = 0; role < roles.size(); ++role)
        SetClubField(call, call.clubId, ClubField::Captain + static_cast<int>(role), roles[role]);
    return {};
}

} // namespace

Feature SquadEditsFeature() {
    return {.calls = {{eKZPMessage::SaveSquad, SaveSquad}}};
}

} // namespace prxm2::server
