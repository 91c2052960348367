/*
 * Translates the numbers in the tactics records into the factors, metres and leanings that the
 * rest of the match code reads. ReadStyle merges the attacking and defending styles of a team, and
 * ReadOrders adds that result to one player's instructions, so the style has to be read first.
 * Neither keeps any state.
 */
#include "standins/kestrova/Tactics.h"

#include <algorithm>

namespace kestrova {
namespace {

// The position in the table is the number in the record, so the entries cannot be reordered. Entry
// 0 is the neutral one that Pick falls back on.
constexpr std::array<Style, 5> kAttackStyles{{
    {},
    {.longPassing = -0.6f},                                   // short passing
    {.width = 0.8f, .throughBalls = 0.5f, .crossing = -0.5f}, // through the middle
    {.width = 1.14f, .crossing = 0.8f},                       // down the wings
    {.longPassing = 0.7f, .throughBalls = 0.4f},              // on the counter
}};

constexpr std::array<Style, 5> kDefenceStyles{{
    {},
    {},                                           // zonal
    {},                                           // man to man, which arrives as each player's DefenceType
    {.pressing = 0.6f, .line = 5, .cover = 4},    // high press
    {.pressing = -0.3f, .line = -4, .cover = 14}, // deep block
}};

constexpr float kMetresPerHeightStep = 3.5f;
constexpr float kRangePerWidthStep = 0.25f;

Style Pick(const std::array<Style, 5>& styles, int number) {
    return styles[number > 0 && number < std::ssize(styles) ? number : 0];
}

// Turns a goal-row cell into a defender's, because the grid tables in Shape have five rows and
// five columns.
Cell OutfieldCell(Cell cell) {
    return {std::clamp(cell.column, 0, 4), std::clamp(cell.row, 0, static_cast<int>(Row::Defence))};
}

} // namespace

Style ReadStyle(const TacticsRecord& tactics) {
    Style style = Pick(kAttackStyles, tactics.attackStyle);
    const Style defence = Pick(kDefenceStyles, tactics.defenceStyle);
    // Copied field by field, as taking the whole defence style would wipe out the width and
    // leanings of the attack.
    style.pressing = defence.pressing;
    style.line = defence.line;
    style.cover = defence.cover;
    return style;
}

Orders ReadOrders(const InstructionsRecord& record, const Style& style) {
    const auto value = [&](Instruction which) { return record.instructions[static_cast<size_t>(which)]; };
    // Values from 1 to last pass through, and others become neutral. Thus ofThree yields -1 to 1,
    // with 0 for an unknown 7, and ofFive yields -2 to 2.
    const auto step = [&](Instruction which, int last, int neutral) {
        return value(which) >= 1 && value(which) <= last ? value(which) : neutral;
    };
    const auto ofThree = [&](Instruction which) { return static_cast<float>(step(which, 3, 2) - 2); };
    const auto ofFive = [&](Instruction which) { return static_cast<float>(step(which, 5, 3) - 3); };
    // From the shortest to the longest, and then mixed.
    constexpr std::array kPassTypes{-1.0f, -0.5f, 0.5f, 1.0f, 0.0f};

    using enum Instruction;
    // An attack height of 1 becomes 2 * 3.5 = 7 metres forward, and an attack width of 5 a range
    // of 0.5. Leanings can pass 1 once the style is added: the shortest pass type with short
    // passing makes -1.6. The two cross types are qualified because using enum brings in
    // instructions with the same names.
    return {
        .cell = OutfieldCell(record.cell),
        .overlapCell = OutfieldCell(record.overlap),
        .attackAdvance = -ofFive(AttackHeight) * kMetresPerHeightStep,
        // Alone among the instructions, this one starts at 0.
        .defenceAdvance =
            static_cast<float>(3 - std::clamp(value(DefenceHeight), 0, 5)) * kMetresPerHeightStep / 2,
        .attackRange = 1 - ofFive(AttackWidth) * kRangePerWidthStep,
        .defenceRange = 1 - ofFive(DefenceWidth) * kRangePerWidthStep,
        .dribbling = ofThree(Dribble),
        .throughBalls = ofThree(ThroughBall) + style.throughBalls,
        .crossing = ofThree(Cross) + style.crossing,
        .longPassing = kPassTypes[step(PassType, 5, 5) - 1] + style.longPassing,
        .overlapping = ofThree(Overlap),
        .tackling = ofThree(Tackle),
        .pressing = ofFive(PressRange) / 2 + style.pressing,
        .tempo = ofThree(DefenceTempo),
        .channel = static_cast<Channel>(step(AttackDirection, 5, 5)),
        .crossFrom = static_cast<kestrova::CrossFrom>(step(CrossFrom, 3, 3)),
        .crossTo = static_cast<kestrova::CrossTo>(step(CrossTo, 4, 4)),
        .counterAttacks = value(CounterAttack) == 1,
        .marksMan = value(DefenceType) == 1,
        .playsOffside = value(OffsideTrap) >= 2,
    };
}

} // namespace kestrova
