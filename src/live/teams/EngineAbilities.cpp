/*
 * Turns the cards of two sides into the whole-number abilities that the match engine plays with.
 * MakeStat rates each player by card, slot and foot, then applies the starters' condition, then
 * brings both sides to one scale of 1 to 100. Each player's `iFormation` must be set beforehand
 * and each side must hold all its cards, since places are read without a check. The steps truncate
 * to `int`, so their order is part of the result.
 */
#include "live/teams/EngineAbilities.h"

#include "club/Abilities.h"
#include "core/KZPDataManager.h"
#include "core/tables/GlobalConstants.h"
#include "live/teams/Instructions.h"

namespace prxm2 {
namespace {

constexpr float kBestAbility = 100;

/// The codes of a row are its centre, left and right in turn.
PositionFit AtHome(STRUCT_POSITION cell) {
    // Just the two wing columns have codes of their own; the columns between them count as the
    // centre. A cell with `byY` 2 on the right wing gives 3 * 2 + 2 = 8.
    const auto column = static_cast<eFmtHorizon>(cell.byX);
    const int side = column == eFmtHorizon::WingL ? 1 : column == eFmtHorizon::WingR ? 2 : 0;
    return {static_cast<eFMT16Type>(3 * cell.byY + side), 1};
}

int Scaled(int value, float multiplier) {
    return static_cast<int>(static_cast<float>(value) * multiplier);
}

void RatePlayer(const CPlayer& card, KZP_PLAYER& player, GroupBonus& averages) {
    const eKZPPosition position = PositionOf(card);
    const PositionFit fit = TransPosition(position, player.iFormation);
    player.iPosition = fit.iPosition;

    StatValues stats{};
    const GroupSums sums = KZPGlobal::GetPlayerAbility(card, &stats, nullptr, false);
    std::ranges::transform(sums, averages.begin(),
                           [](float sum) { return KZPGlobal::CalcRounding(sum / kStatsPerGroup); });
    std::ranges::transform(stats, player.aiAbility.begin(),
                           [&](float stat) { return static_cast<int>(stat * fit.multiplier); });

    const int foot = KZPDataManager::inst().GetPlayer(card.Int(eKZPMSGPlayer::License)).iFoot;
    // The shot and cross are cut after the abilities above were truncated, so this must follow
    // that step. A cross of 77 at 0.95 becomes 73.
    const float footing = PreferredFoot(position, static_cast<eKZPFootType>(foot), player.iFormation);
    for (const eAbility kick : {eAbility::Att_Shoot, eAbility::Tec_Cross})
        player.aiAbility[Index(kick)] = Scaled(player.aiAbility[Index(kick)], footing);
}

struct Strength {
    float total = 0;
    int best = 0;
};

/// Only the starters feel their condition, and only they count.
Strength ApplyCondition(STRUCT_TEAM& team) {
    std::int64_t total = 0;
    int best = 0;
    for (KZP_PLAYER& player : std::span(team.krgPlayerList).first(KZPGlobal::iFieldPlayer)) {
        for (int& ability : player.aiAbility) {
            // The change is truncated towards zero before it is added: 77 at a condition of -10
            // loses 7, not 7.7, and ends at 70.
            ability +=
                static_cast<int>(static_cast<float>(ability) * static_cast<float>(player.iCondition) * 0.01f);
            total += ability;
            best = std::max(best, ability);
        }
    }
    return {static_cast<float>(total), best};
}

/// For the weaker side, the square of the ratio of the totals.
float Handicap(float own, float other) {
    // A side without strength leaves both sides unchanged and keeps zeros out of the divisions
    // below.
    if (own <= 0 || other <= 0)
        return 1;
    // Totals of 900 and 1000 give the weaker side 0.9 / 1.11, or 0.81. The stronger side would
    // pass 1 and is capped.
    return std::min((own / other) / (other / own), 1.0f);
}

} // namespace

PositionFit TransPosition(eKZPPosition position, int slot) {
    using enum eFmtVertical;
    constexpr PositionFit kUnaffected;
    constexpr PositionFit kNear{.multiplier = 0.8f};
    constexpr PositionFit kFar{.multiplier = 0.5f};

    const STRUCT_POSITION cell = FormationCoordinates(slot);
    const auto row = static_cast<eFmtVertical>(cell.byY);
    switch (position) {
    case eKZPPosition::DF:
        if (row == DF || row == DM)
            return AtHome(cell);
        return row == GK ? kUnaffected : row == FW ? kFar : kNear;
    case eKZPPosition::MF: return row == DM || row == MF || row == AM ? AtHome(cell) : kNear;
    case eKZPPosition::FW:
        if (row == AM || row == FW)
            return AtHome(cell);
        return row == GK ? kUnaffected : kFar;
    default: return kUnaffected;
    }
}

float PreferredFoot(eKZPPosition position, eKZPFootType foot, int slot) {
    struct Zone {
        eKZPPosition position;
        int firstSlot;
        int slotCount;
        float weakSide;
    };
    constexpr Zone kZones[] = {
        {eKZPPosition::DF, 1, 10, 0.95f},
        {eKZPPosition::MF, 6, 15, 0.95f},
        {eKZPPosition::FW, 16, 10, 0.9f},
    };
    // The slot ranges overlap, but the position must match too, so at most one zone applies. A
    // footballer with both feet or none falls through to 1.
    for (const Zone& zone : kZones) {
        if (zone.position != position || slot < zone.firstSlot || slot >= zone.firstSlot + zone.slotCount)
            continue;
        const auto column = static_cast<eFmtHorizon>(FormationCoordinates(slot).byX);
        if ((foot == eKZPFootType::Left && column > eFmtHorizon::CenterC) ||
            (foot == eKZPFootType::Right && column < eFmtHorizon::CenterC))
            return zone.weakSide;
    }
    return 1;
}

void MakeStat(std::array<sLiveTeam, 2>& sides) {
    for (sLiveTeam& side : sides) {
        for (size_t place = 0; place < kPlayersPerSide; ++place)
            RatePlayer(*side.listPlayer[place], side.kData.krgPlayerList[place], side.iStatAvg[place]);
    }
    // Both sides must have their condition applied before either is scaled, because the best value
    // and the totals compare them.
    const std::array strengths{ApplyCondition(sides[0].kData), ApplyCondition(sides[1].kData)};
    const int best = std::max(strengths[0].best, strengths[1].best);
    const float scale = best > 0 ? kBestAbility / static_cast<float>(best) : 1;

    for (size_t side = 0; side < sides.size(); ++side) {
        const float handicap = Handicap(strengths[side].total, strengths[1 - side].total);
        for (KZP_PLAYER& player : sides[side].kData.krgPlayerList) {
            for (int& ability : player.aiAbility) {
                // With a best of 125 the scale is 0.8, so 90 becomes 72, or 58 under a handicap of
                // 0.81. The clamp holds a substitute who beats the best starter to 100, and lifts
                // zero to 1.
                const float scaled = handicap * (scale * static_cast<float>(ability));
                ability = static_cast<int>(std::clamp(scaled, 1.0f, kBestAbility));
            }
        }
    }
}

} // namespace prxm2
