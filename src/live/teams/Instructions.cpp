/*
 * Turns a card's slot and tactics, with the team's two styles, into the instructions the engine
 * takes for one player. MakeInstructions finds the grid cell first, since the set-piece duties and
 * the overlap cell both derive from it. Bad slots and bad tactics leave as DataError, so no
 * half-made record is returned.
 */
#include "live/teams/Instructions.h"

#include "club/SquadEnums.h"
#include "engine/base/Format.h"

namespace prxm2 {
namespace {

constexpr int kColumns = 5;
constexpr int kStyles = 4;

/// What each attack style, from 1, sets these four instructions to.
constexpr std::array kAttackInstructions{ePlayerInstruction::CrossFrom, ePlayerInstruction::CrossTo,
                                         ePlayerInstruction::CounterAttack,
                                         ePlayerInstruction::AttackDirection};
constexpr int kAttackValues[kStyles][kAttackInstructions.size()] = {
    {3, 4, 2, 5},
    {3, 3, 2, 3},
    {1, 2, 1, 4},
    {2, 4, 1, 5},
};
constexpr int kDefenseTypes[kStyles] = {2, 1, 2, 2};

// The card's own digits fill all 18 values first, and the team's styles then overwrite a few of
// them. Attack style 3 sets the four attack instructions to 1, 2, 1 and 4. A style outside 1 to 4
// leaves the card's digits in place.
std::array<int32_t, 18> MakePersonalTactics(int attack, int defense, const CPlayer& card) {
    std::array<int32_t, 18> values{};
    const std::string& digits = card.Text(eKZPMSGPlayer::PrivateTactics);
    if (digits.size() != values.size() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw DataError(Format("the tactics of player {0} are not 18 digits", card.Int(eKZPMSGPlayer::ID)));
    std::ranges::transform(digits, values.begin(), [](char digit) { return digit - '0'; });

    if (attack >= 1 && attack <= kStyles) {
        for (size_t index = 0; index < kAttackInstructions.size(); ++index)
            values[Index(kAttackInstructions[index])] = kAttackValues[attack - 1][index];
    }
    if (defense >= 1 && defense <= kStyles)
        values[Index(ePlayerInstruction::DefenseType)] = kDefenseTypes[defense - 1];
    return values;
}

/// By `ePersonalSetPiece`.
std::array<int32_t, 6> MakePersonalSetPiece(STRUCT_POSITION cell) {
    using Duties = std::array<int32_t, 6>;
    const auto column = static_cast<eFmtHorizon>(cell.byX);
    const bool isWing = column == eFmtHorizon::WingL || column == eFmtHorizon::WingR;
    // Used by the two deepest outfield rows alone: 2 on the left wing, 3 on the right, 0 between
    // them.
    const int post = column == eFmtHorizon::WingR ? 3 : column == eFmtHorizon::WingL ? 2 : 0;
    switch (static_cast<eFmtVertical>(cell.byY)) {
    case eFmtVertical::FW: return isWing ? Duties{1, 1, 1, 1, 0, 2} : Duties{1, 1, 2, 1, 1, 1};
    case eFmtVertical::AM: return isWing ? Duties{1, 2, 6, 1, 0, 2} : Duties{1, 2, 5, 1, 1, 0};
    case eFmtVertical::MF: return isWing ? Duties{1, 2, 6, 0, 0, 2} : Duties{1, 2, 5, 0, 1, 0};
    case eFmtVertical::DM: return {2, 0, 6, post, 2, 2};
    case eFmtVertical::DF: return {0, 0, 0, post, 2, 2};
    default: return {};
    }
}

} // namespace

STRUCT_POSITION FormationCoordinates(int slot) {
    if (slot < 0 || slot > kLastBenchSlot)
        throw DataError(Format("there is no formation slot {0}", slot));
    if (slot == 0 || !IsPitchSlot(slot))
        return {static_cast<int>(eFmtHorizon::CenterC), static_cast<int>(eFmtVertical::GK)};
    // Slots run five to a row from 1, and the row number falls as the slot rises. Slot 14 has
    // column 13 % 5 = 3 and lies 13 / 5 = 2 rows before `DF`.
    return {(slot - 1) % kColumns, static_cast<int>(eFmtVertical::DF) - (slot - 1) / kColumns};
}

// The overlap cell is in the same column with a row number one lower, which is the row of the slot
// five higher. It stops at row 0, so the front of the grid is not left.
STRUCT_PLAYER_INSTRUCTION MakeInstructions(const CPlayer& card, int attack, int defense) {
    const STRUCT_POSITION cell = FormationCoordinates(card.Int(eKZPMSGPlayer::Formation));
    return {
        .kPosition = cell,
        .kOverlap = {cell.byX, std::max(cell.byY - 1, 0)},
        .byrgPersonalInstruction = MakePersonalTactics(attack, defense, card),
        .byrgPersonalSetPiece = MakePersonalSetPiece(cell),
    };
}

} // namespace prxm2
