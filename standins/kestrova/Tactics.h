#pragma once

#include "standins/kestrova/Records.h"

namespace kestrova {

// clang-format off
enum class Row { Forward, AttackingMidfield, Midfield, DefensiveMidfield, Defence, Goal };
enum class Channel { Left = 1, Right, Centre, Wings, Any };
enum class CrossFrom { Byline = 1, Deep, Anywhere };
enum class CrossTo { NearPost = 1, FarPost, Centre, Anywhere };
// clang-format on

/// What one player has been told. A leaning runs from -1 (seldom) through 0 to 1 (often).
struct Orders {
    bool IsWide() const { return cell.column == 0 || cell.column == 4; }
    Row Line() const { return static_cast<Row>(cell.row); }

    Cell cell{};
    Cell overlapCell{};
    float attackAdvance = 0; ///< metres ahead of his row
    float defenceAdvance = 0;
    float attackRange = 1; ///< a factor on how far he strays from his place
    float defenceRange = 1;
    float dribbling = 0; ///< this and the next seven are leanings
    float throughBalls = 0;
    float crossing = 0;
    float longPassing = 0;
    float overlapping = 0;
    float tackling = 0;
    float pressing = 0;
    float tempo = 0;
    Channel channel = Channel::Any;
    CrossFrom crossFrom = CrossFrom::Anywhere;
    CrossTo crossTo = CrossTo::Anywhere;
    bool counterAttacks = false;
    bool marksMan = false;
    bool playsOffside = false;
};

/// What the two team styles add to every player's orders.
struct Style {
    float width = 1;       ///< a factor on the width in attack
    float longPassing = 0; ///< this and the next three are leanings
    float throughBalls = 0;
    float crossing = 0;
    float pressing = 0;
    float line = 0;  ///< metres by which the defence stands higher
    float cover = 0; ///< metres added to the range from goal within which a second defender joins in
};

/// A style outside 1-4 adds nothing.
Style ReadStyle(const TacticsRecord& tactics);

/// Reads an outfielder's orders. Cells are forced into the grid, and unknown values read as neutral.
Orders ReadOrders(const InstructionsRecord& record, const Style& style);

} // namespace kestrova
