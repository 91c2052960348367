#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/widgets/Polygon.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

/// The radar chart of the five ability groups, on which the largest value reaches the rim. Its layout is
/// club/ability/graph.xml.
class KZPAbilityGraph : public Component {
public:
    /// The corner of each group, clockwise from the top.
    static constexpr std::array<size_t, 5> drawIndex{0, 3, 4, 1, 2};

    std::array<Ref<Polygon>, 2> m_drawAbility;

    /// From then on this chart shows only one polygon.
    void SetPersonalAbility(const CPlayer& player);

    /// Two of the user's players, by index.
    void SetCompareAbility(int indexIn, int indexOut);

    /// Each group's total over a team. The four outfield totals are divided by ten, in the caller's arrays.
    void SetTeamAbility(std::array<int, 5>& abilHome, std::array<int, 5>& abilAway);

    void OnFrame() override;

private:
    using Groups = std::array<float, 5>;

    void Plot(const Groups& first, const Groups& second);

    std::array<bool, 2> bEnable{true, true};
};

} // namespace prxm2
