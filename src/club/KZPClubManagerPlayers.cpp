// The club's players: the lists, the repair of an incomplete squad, and the bonuses that a card carries.

#include "club/KZPClubManager.h"
#include "club/KZPTacticsManager.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/tables/GlobalConstants.h"

namespace prxm2 {
namespace {

using enum eKZPMSGPlayer;

constexpr size_t kSquadSize = KZPGlobal::iSquadPlayer;
constexpr int kGoalSlot = static_cast<int>(eKZPFormation::GK);
constexpr int kReserveSlot = static_cast<int>(eKZPFormation::Reserve);
// A card has three sets of engraving fields and three sets of training fields.
constexpr int kBonusSlots = 3;

int SlotOf(const std::shared_ptr<CPlayer>& player) {
    return player ? player->Int(Formation) : kGoalSlot; // an empty place counts as standing in goal
}

bool IsKeeper(const std::shared_ptr<CPlayer>& player) {
    return PositionOf(*player) == eKZPPosition::GK;
}

/// Moves the reserve player who fits the squad's next place into it. Null when there is none.
std::shared_ptr<CPlayer> CallUp(const Players& squad, Players& reserve) {
    // A null left by an earlier failed call counts as the goal slot, so a squad without a keeper
    // looks for one once and then moves on to the outfield slots.
    const auto isTaken = [&](int slot) { return std::ranges::count(squad, slot, SlotOf) > 0; };
    const auto isOnPitch = [](const auto& player) { return player && IsPitchSlot(SlotOf(player)); };
    // Only real players count here, and the pitch is filled before the bench.
    const bool isPitchFull = std::ranges::count_if(squad, isOnPitch) >= KZPGlobal::iFieldPlayer;

    // Searches upwards for the first free slot: with 0, 1 and 2 taken on an incomplete pitch, the
    // result is 3.
    int slot = isPitchFull ? kFirstBenchSlot : kGoalSlot;
    while (isTaken(slot))
        ++slot;
    // The goal accepts only a keeper and every other slot only an outfielder. As the reserve is
    // sorted by position, defenders are called up before midfielders and forwards.
    const auto found = std::ranges::find(reserve, slot == kGoalSlot, IsKeeper);
    if (found == reserve.end())
        return nullptr;
    // The pointer is copied first because erasing invalidates the iterator.
    const auto player = *found;
    reserve.erase(found);
    // The card is shared with the club's player list, so the new slot shows there too and he no
    // longer counts as a reserve.
    player->Set(Formation, slot);
    return player;
}

// Needs at least `kSquadSize` places. A null place is mirrored as id 0, slot 0 and an empty text.
void Mirror(const Players& squad) {
    KZPTacticsManager::Numbers ids{};
    KZPTacticsManager::Numbers slots{};
    KZPTacticsManager::Texts tactics;
    for (size_t place = 0; place < kSquadSize; ++place) {
        if (const auto& player = squad[place]) {
            ids[place] = player->Int(ID);
            slots[place] = player->Int(Formation);
            tactics[place] = player->Text(PrivateTactics);
        }
    }
    KZPTacticsManager& mirror = KZPTacticsManager::inst();
    mirror.SetPlayerID(0, ids);
    mirror.SetPlayerFormation(0, slots);
    mirror.SetPlayerTactics(0, tactics);
}

/// A goalkeeper's defence bonus goes to his goalkeeping.
void AddBonus(GroupBonus& bonus, const CPlayer& player, int kind, int value) {
    // Kinds run from 1 to 5, so an unused 0 stops here. Kind 2 with value 4 adds 4 to Defense, or
    // to Goalkeeping if the card is a keeper's.
    if (kind < 1 || kind > std::ssize(bonus))
        return;
    auto group = static_cast<StatGroup>(kind - 1);
    if (group == StatGroup::Defense && PositionOf(player) == eKZPPosition::GK)
        group = StatGroup::Goalkeeping;
    bonus[Index(group)] += value;
}

} // namespace

eKZPPosition PositionOf(const CPlayer& player) {
    // The card itself has no position; its License leads to the footballer's row in the data
    // tables.
    return static_cast<eKZPPosition>(KZPDataManager::inst().GetPlayer(player.Int(License)).iPosition);
}

void KZPClubManager::ReplaceMyPlayerList(std::shared_ptr<CPlayerList> cMyPlayerList) {
    // The list must be in place first, because both the collection's refresh and the squad getters
    // below work from it.
    m_cMyPlayerList = std::move(cMyPlayerList);
    if (m_collection)
        m_collection->SetHasPlayerListup();

    Players squad = GetSquadPlayerList();
    // A squad of any other size brings the message, but only one that is too short is filled up.
    if (squad.size() != kSquadSize) {
        Toasts::Post(KZPDataManager::GetClientMessage("invalidSquad"));
        Players reserve = GetReservePlayerList();
        // Each pass adds one place, null or not, so the loop ends even when the reserve runs out.
        while (squad.size() < kSquadSize)
            squad.push_back(CallUp(squad, reserve));
    }
    Mirror(squad);
}

std::shared_ptr<CPlayer> KZPClubManager::GetPlayerbyPlayerID(int nFindPlayerID) const {
    // An index of -1 becomes 0, which is how an unknown id leads to the first player.
    return GetPlayerbyIndex(std::max(GetPlayerIndexbyPlayerID(nFindPlayerID), 0));
}

int KZPClubManager::GetPlayerIndexbyPlayerID(int nFindPlayerID) const {
    const Players& players = m_cMyPlayerList->rows;
    const auto found =
        std::ranges::find(players, nFindPlayerID, [](auto& player) { return player->Int(ID); });
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

Players KZPClubManager::GetSquadPlayerList() const {
    // Filtering and sorting work on a copy, so player indexes in the club's list stay valid.
    Players squad = m_cMyPlayerList->rows;
    std::erase_if(squad, [](const auto& player) { return !IsSquadSlot(SlotOf(player)); });
    std::ranges::stable_sort(squad, {}, SlotOf);
    return squad;
}

Players KZPClubManager::GetReservePlayerList() const {
    Players reserve = m_cMyPlayerList->rows;
    // Players in training have slot 999, not 1000, and so drop out here.
    std::erase_if(reserve, [](const auto& player) { return SlotOf(player) != kReserveSlot; });
    std::ranges::stable_sort(reserve, {}, [](const auto& player) { return PositionOf(*player); });
    return reserve;
}

GroupBonus KZPClubManager::GetEngraveStat(const CPlayer& player) {
    GroupBonus bonus{};
    for (int slot = 0; slot < kBonusSlots; ++slot) {
        // Each set is a kind and a value, so the third set starts four fields after the first.
        const auto [kind, value] = player.Ints<2>(EngraveStats1 + 2 * slot);
        AddBonus(bonus, player, kind, value);
    }
    return bonus;
}

GroupBonus KZPClubManager::GetTrainingStat(const CPlayer& player) {
    GroupBonus bonus{};
    for (int slot = 0; slot < kBonusSlots; ++slot) {
        const auto [campID, gain, loss] = player.Ints<3>(TrainingID1 + 3 * slot);
        // An id of 0 marks an empty set and must be skipped before the camp is looked up.
        if (campID == 0)
            continue;
        const sDataTraining& camp = KZPDataManager::inst().GetTraingCamp(campID);
        // One camp can touch two groups: a gain of 5 and a loss of 2 add 5 to the first and take 2
        // from the second.
        AddBonus(bonus, player, camp.iAdven, gain);
        AddBonus(bonus, player, camp.iPanal, -loss);
    }
    return bonus;
}

} // namespace prxm2
