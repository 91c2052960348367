/*
 * Follows the club's player list and keeps the card order and the slots in step with it. When the
 * list is dirty, OnFrame takes it in: ids and slots are renewed, the presets are read again, and
 * the shown controls are told either to refresh in place or to rebuild after a new sort. The lists
 * of ids and slots run parallel to the club's list, and the sorted list holds indexes into it, so
 * none of them may outlive a change of that list. The automatic squad works on the edited preset
 * and the slot list together, and then reserves a rebuild.
 */
#include "club/cards/KZPCardManager.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/portraits/Portraits.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

CPlayerList& ClubPlayers() {
    return *KZPClubManager::inst().m_cMyPlayerList;
}

std::vector<int> PlayerIDs() {
    std::vector<int> ids;
    for (const auto& player : ClubPlayers())
        ids.push_back(player->Int(eKZPMSGPlayer::ID));
    return ids;
}

/// A card refresh that is reserved now has reached every shown control by the end of this frame.
std::int64_t LastFrameOfRefresh() {
    // A refresh reserved in frame 100 counts as running through frame 101.
    return Time::Frame() + 1;
}

/// The lower comes first.
int Rank(const CPlayer& player, eCardSortType type) {
    using enum eCardSortType;
    const bool byAbility = type == AbilHigh || type == AbilLow;
    const int value = byAbility ? KZPGlobal::GetHighestAbility(player) : player.Int(eKZPMSGPlayer::Potential);
    // The sort is ascending, so the "high" orders negate the value: 90 becomes -90 and comes
    // before -80.
    return type == AbilHigh || type == PotenHigh ? -value : value;
}

} // namespace

void KZPCardManager::OnCreate() {
    AddPortraits(KZPDataManager::inst());
    for (Object* child : GetObject().Children())
        child->Hide();
}

void KZPCardManager::OnFrame() {
    if (ClubPlayers().GetDirty())
        TakePlayerList();
}

void KZPCardManager::TakePlayerList() {
    // The former ids are kept for two uses: to find the players of the edited slots, and to tell
    // whether the order is still the same.
    const std::vector<int> formerIDs = std::exchange(m_listID, PlayerIDs());
    // With unsent edits, or on the live panel, the slots in memory outweigh those in the new
    // records. Otherwise the records are taken as they are.
    if (m_bChangedLineup || KZPPanelManager::inst().m_eCurPanel == eKZPPanel::Live)
        CarrySlotsOver(formerIDs);
    else
        MakeFMTList();
    KZPSquadPresets::inst().ReadSquad();

    // An announcement may be stale, as after a refused rename, and a rebuild may still be on its way.
    const bool announced = std::exchange(m_bChangedJustProperty, false);
    // Refreshing in place keeps the old m_listSorted, whose indexes mean the same players only if
    // the ids match one for one. A rebuild reserved in frame 100 also rules this out through frame
    // 101, since controls that have yet to rebuild would otherwise skip it.
    if (announced && m_listID == formerIDs && Time::Frame() > m_rebuildUntilFrame) {
        m_inPlaceUntilFrame = LastFrameOfRefresh();
        KZPCtrlManager::inst().ReserveUpdateCard();
        Utils::Log(Name(), "CardManager Just Property Changed...");
    } else {
        ChangeSort();
    }
    m_fLastUpdateTime = Time::Now();
}

bool KZPCardManager::bChangedJustProperty() const {
    return Time::Frame() <= m_inPlaceUntilFrame;
}

void KZPCardManager::ReserveRebuild() {
    // Withdraws a permission to refresh in place that may still be running, so that no control
    // keeps its old cards after a re-sort.
    m_inPlaceUntilFrame = -1;
    m_rebuildUntilFrame = LastFrameOfRefresh();
    KZPCtrlManager::inst().ReserveUpdateCard();
}

void KZPCardManager::MakeFMTList() {
    m_listFMT.clear();
    for (const auto& player : ClubPlayers())
        m_listFMT.push_back(static_cast<eKZPFormation>(player->Int(eKZPMSGPlayer::Formation)));
}

// Edited slots follow their players to their new indexes. Only the server knows who is at a training camp.
void KZPCardManager::CarrySlotsOver(const std::vector<int>& formerIDs) {
    // Must be collected before MakeFMTList, which overwrites the slots with those of the records.
    // The shorter length bounds the walk, as ids and slots need not be equally many.
    std::unordered_map<int, eKZPFormation> edited;
    for (size_t index = 0; index < std::min(formerIDs.size(), m_listFMT.size()); ++index)
        edited.emplace(formerIDs[index], m_listFMT[index]);
    MakeFMTList();
    for (size_t index = 0; index < m_listFMT.size(); ++index) {
        const auto found = edited.find(m_listID[index]);
        eKZPFormation& slot = m_listFMT[index];
        // The edit wins if either the edited or the received slot is in the squad, which lies
        // below Training. A player edited from the pitch to the reserve stays in the reserve. If
        // the two are only Training and Reserve, the received one stands.
        if (found != edited.end() && std::min(found->second, slot) < eKZPFormation::Training)
            slot = found->second;
    }
}

void KZPCardManager::SwapFMT(int srcIdx, int destIdx) {
    std::swap(m_listFMT.at(srcIdx), m_listFMT.at(destIdx));
    // From now on a new player list goes through CarrySlotsOver instead of replacing the slots. An
    // index out of range throws before this is set.
    m_bChangedLineup = true;
    Utils::Log(Name(), "SwapFMT");
}

void KZPCardManager::ChagneFMT(int srcIdx, int fmt) {
    m_listFMT.at(srcIdx) = static_cast<eKZPFormation>(fmt);
    m_bChangedLineup = true;
    Utils::Log(Name(), "ChagneFMT");
}

void KZPCardManager::ChangeSort() {
    // Sorting comes before the reservation, so that the controls find the new order when they
    // rebuild.
    SortCard(m_sortPos, m_sortType);
    ReserveRebuild();
}

void KZPCardManager::InitialSort() {
    m_bChangedJustProperty = false;
    // Set directly rather than through SetSort1, so that the list is sorted once, by the call
    // below.
    m_sortPos = eCardSortPos::All;
    SetSort2(eCardSortType::AbilHigh);
}

void KZPCardManager::SetSort1(eCardSortPos ePos) {
    m_sortPos = ePos;
    ChangeSort();
}

void KZPCardManager::SetSort2(eCardSortType eType) {
    m_sortType = eType;
    ChangeSort();
}

void KZPCardManager::OnChangeSort1(int index) {
    // A negative index, or the choice already in force, causes no sort and no rebuild.
    if (index >= 0 && index != static_cast<int>(m_sortPos))
        SetSort1(static_cast<eCardSortPos>(index));
}

void KZPCardManager::OnChangeSort2(int index) {
    if (index >= 0 && index != static_cast<int>(m_sortType))
        SetSort2(static_cast<eCardSortType>(index));
}

void KZPCardManager::SortCard(eCardSortPos ePos, eCardSortType eType) {
    // Equals stand forwards first, then by name, then as in the club's list.
    std::vector<std::tuple<int, int, std::string_view, int>> keys;
    const CPlayerList& players = ClubPlayers();

    // A list that came in this frame has no slots yet. It is sorted again when it is taken.
    const int count = std::min<int>(players.nCount(), m_listFMT.size());
    for (int index = 0; index < count; ++index) {
        const CPlayer& player = *players[index];
        // Forwards have the highest position, 3, and goalkeepers 0. Negated in the key, -3 comes
        // first.
        const int position = static_cast<int>(PositionOf(player));
        if (IsValid(ePos, position, static_cast<int>(m_listFMT[index])))
            keys.emplace_back(Rank(player, eType), -position, player.Text(eKZPMSGPlayer::Name), index);
    }
    std::ranges::sort(keys);
    m_listSorted.clear();
    for (const auto& key : keys)
        m_listSorted.push_back(std::get<3>(key));
}

Routine KZPCardManager::AutoSquad(eFormation /*eWantFmt*/) {
    const KZPSquadPresets& presets = KZPSquadPresets::inst();
    const CPlayerList& players = ClubPlayers();
    const auto pick = [&](auto&& rule) {
        std::vector<int> indexes;
        for (int index = 0; index < players.nCount(); ++index) {
            // Slots are read from the edited preset by player id, not from m_listFMT.
            if (rule(presets.GetSquadFormation(players[index]->Int(eKZPMSGPlayer::ID))))
                indexes.push_back(index);
        }
        return indexes;
    };
    // First the squad against the reserve, then the pitch against the bench. Those at a camp stay out.
    std::vector<int> lineup = pick([](int slot) { return IsSquadSlot(slot); });
    std::vector<int> reserve =
        pick([](int slot) { return slot == static_cast<int>(eKZPFormation::Reserve); });
    CalcAutoSquad(lineup, reserve);
    // Both lists are picked afresh, because the first pass may have changed who is in the squad.
    lineup = pick([](int slot) { return IsPitchSlot(slot); });
    reserve = pick([](int slot) { return !IsPitchSlot(slot) && IsSquadSlot(slot); });
    CalcAutoSquad(lineup, reserve);

    m_bChangedLineup = true;
    ReserveRebuild();
    co_return;
}

void KZPCardManager::CalcAutoSquad(std::vector<int>& lineup, std::vector<int>& reserve) {
    KZPSquadPresets& presets = KZPSquadPresets::inst();
    const CPlayerList& players = ClubPlayers();
    const auto id = [&](int index) { return players[index]->Int(eKZPMSGPlayer::ID); };
    const auto licence = [&](int index) { return players[index]->Int(eKZPMSGPlayer::License); };
    // Keyed by index, which stays with its player when slots are swapped, so each value is worked
    // out once and holds for the whole walk.
    std::unordered_map<int, int> ability;
    for (const int index : lineup)
        ability[index] = KZPGlobal::GetHighestAbility(*players[index]);
    for (const int index : reserve)
        ability[index] = KZPGlobal::GetHighestAbility(*players[index]);

    // Each swap raises the lineup's sum, so the walk ends.
    int counter = 0;
    const auto swapOnce = [&] {
        for (int& kP : lineup) {
            for (int& kR : reserve) {
                const bool isBetter =
                    PositionOf(*players[kR]) == PositionOf(*players[kP]) && ability[kR] > ability[kP];
                // A footballer may stand in the lineup only once, though he may replace his own other card.
                const bool isTwice =
                    licence(kR) != licence(kP) &&
                    std::ranges::any_of(lineup, [&](int other) { return licence(other) == licence(kR); });
                if (!isBetter || isTwice) {
                    // Counts the pairs that were turned down, not the swaps.
                    ++counter;
                    continue;
                }
                // Ids and slots of both players are read before the preset is written, since each
                // takes the other's former slot.
                const int playerP = id(kP);
                const int playerR = id(kR);
                const int slotP = presets.GetSquadFormation(playerP);
                const int slotR = presets.GetSquadFormation(playerR);
                // Changes m_listFMT along with the preset, so that cards and preset agree on the
                // slots.
                SwapFMT(kP, kR);
                presets.SetSquadFormation(playerP, slotR);
                presets.SetSquadFormation(playerR, slotP);
                // Both roles are read before either is handed over. Otherwise the second reading
                // could already show the result of the first transfer.
                const eKZPRolePos roleP = presets.GetRollsPos(playerP);
                const eKZPRolePos roleR = presets.GetRollsPos(playerR);
                if (roleP != eKZPRolePos::None)
                    presets.SetSquadRolls(Index(roleP), playerR);
                if (roleR != eKZPRolePos::None)
                    presets.SetSquadRolls(Index(roleR), playerP);
                // The references point into the two lists, so this puts the better player in the
                // lineup that the next round compares against.
                std::swap(kP, kR);
                return true;
            }
        }
        return false;
    };
    while (swapOnce()) {
    }
    Utils::Log(Name(), Format("AutoSquad {0}", counter));
}

bool KZPCardManager::IsValid(eCardSortPos wantedPos, int playerPos, int playerFmt) {
    const auto slot = static_cast<eKZPFormation>(playerFmt);
    if (wantedPos == eCardSortPos::All)
        return true;
    // The editor builds its board from the sorted list.
    if (slot <= eKZPFormation::Sub6 && KZPCtrlManager::inst().IsActive(eCtrl::PopupSquad))
        return true;
    // All has been dealt with above, which leaves ST to GK. Positions count the other way: a
    // forward's 3 gives 1, ST, and a goalkeeper's 0 gives 4, GK.
    if (wantedPos <= eCardSortPos::GK)
        return 4 - playerPos == static_cast<int>(wantedPos);
    if (wantedPos == eCardSortPos::Squad)
        return slot < eKZPFormation::Training;
    // Reached for both Reserve and ExceptSquad, which therefore let the same cards through.
    return slot == eKZPFormation::Training || slot == eKZPFormation::Reserve;
}

ENGINE_COMPONENT(KZPCardManager, Component) {
    ENGINE_FIELDS(m_pfCardList, m_pfCardSlot, m_pfCardSlotList, m_pfCardDetail, m_pfCardZero);
}

} // namespace prxm2
