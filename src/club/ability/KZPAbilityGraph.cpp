/*
 * Draws one or two ability polygons on a common scale. The public setters gather group values for
 * a card, two cards or two teams, and Plot turns them into radii. Visibility is separate: OnFrame
 * derives it from the enable flags and the open popups.
 */
#include "club/ability/KZPAbilityGraph.h"

#include <algorithm>

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr size_t kOutfieldGroups = 4;
constexpr int kOutfieldPlayers = 10;

GroupSums SumsOf(const CPlayer& player) {
    return KZPGlobal::GetPlayerAbility(player, nullptr, nullptr, false);
}

// Outfield totals are divided by ten, dropping fractions (725 gives 72), while goalkeeping stays
// whole. The division happens in the caller's array, which holds the averages afterwards.
GroupSums PerPlayer(std::array<int, 5>& totals) {
    for (size_t group = 0; group < kOutfieldGroups; ++group)
        totals[group] /= kOutfieldPlayers;
    GroupSums values{};
    std::ranges::copy(totals, values.begin());
    return values;
}

} // namespace

void KZPAbilityGraph::SetPersonalAbility(const CPlayer& player) {
    // Hiding alone would not last, as OnFrame shows every enabled polygon again.
    bEnable[1] = false;
    m_drawAbility[1]->Hide();
    Plot(SumsOf(player), {});
}

void KZPAbilityGraph::SetCompareAbility(int indexIn, int indexOut) {
    const CPlayerList& players = *KZPClubManager::inst().m_cMyPlayerList;
    Plot(SumsOf(*players[indexIn]), SumsOf(*players[indexOut]));
}

void KZPAbilityGraph::SetTeamAbility(std::array<int, 5>& abilHome, std::array<int, 5>& abilAway) {
    Plot(PerPlayer(abilHome), PerPlayer(abilAway));
}

void KZPAbilityGraph::Plot(const Groups& first, const Groups& second) {
    // Both polygons share this maximum, so their sizes compare: with 80 as the largest, 60 gets
    // radius 0.75.
    const float largest = std::max(std::ranges::max(first), std::ranges::max(second));
    for (size_t polygon = 0; const Groups& values : {first, second}) {
        std::vector<float> radii(drawIndex.size());
        // The test for a positive value also prevents division by zero when all values are 0.
        for (size_t group = 0; group < values.size(); ++group)
            radii[drawIndex[group]] = values[group] > 0 ? values[group] / largest : 0;
        m_drawAbility[polygon++]->SetRadii(radii);
    }
}

void KZPAbilityGraph::OnFrame() {
    const KZPCtrlManager& controls = KZPCtrlManager::inst();
    const bool covered =
        controls.IsActive(eCtrl::PopupMsg) || controls.IsActive(eCtrl::PopupTrainingSelector);
    // The flags are left untouched, so the polygons return once the popup closes.
    for (size_t polygon = 0; polygon < m_drawAbility.size(); ++polygon)
        m_drawAbility[polygon]->Show(bEnable[polygon] && !covered);
}

ENGINE_COMPONENT(KZPAbilityGraph, Component) {
    ENGINE_FIELDS(m_drawAbility);
}

} // namespace prxm2
