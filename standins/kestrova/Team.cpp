/*
 * Builds a side from its sheet and answers simple questions about its players. The constructor
 * fills in what stays fixed, and SetTactics derives the keeper, the orders and the captain's
 * leadership, and can be repeated with new tactics.
 */
#include "standins/kestrova/Team.h"

#include <limits>

namespace kestrova {

Team::Team(int ofSide, const TeamSheet& sheet) : side(ofSide) {
    for (int k = 0; k < kStarters; ++k) {
        const PlayerRecord& record = sheet.players[k];
        Player& player = players[k];
        player.index = side * kSquadSize + k;
        player.side = side;
        player.licence = record.licence;
        // Centimetres become metres, so 183 reads as 1.83, and abilities of 1 to 100 become 0.01
        // to 1.
        player.stature = static_cast<float>(std::clamp(record.height, 160, 205)) / 100;
        std::ranges::transform(record.abilities, player.skills.begin(),
                               [](int value) { return static_cast<float>(std::clamp(value, 1, 100)) / 100; });
    }
    // Comes last because finding the captain needs the licences and skills set above.
    SetTactics(sheet.tactics);
}

void Team::SetTactics(const TacticsRecord& tactics) {
    style = ReadStyle(tactics);
    roles = tactics.roles;

    // The first starter in the goal row keeps goal. When there is none, the first starter has to.
    keeper = 0;
    // Counting down lets the lowest index win.
    for (size_t k = kStarters; k-- > 0;)
        if (tactics.players[k].cell.row == static_cast<int>(Row::Goal))
            keeper = k;

    // Reset first, so that a captain who is not among the starters, or a 0, leaves none.
    leadership = 0;
    for (size_t k = 0; k < kStarters; ++k) {
        Player& player = players[k];
        player.isKeeper = k == keeper;
        player.orders = ReadOrders(tactics.players[k], style);
        if (roles.captain != 0 && player.licence == roles.captain)
            leadership = player.Skill(Ability::Leadership);
    }
}

Player* Team::Outfielder(int licence) {
    for (Player& player : players)
        if (licence != 0 && player.licence == licence && !player.isKeeper)
            return &player;
    return nullptr;
}

float Team::DistanceTo(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    // Compares squares and takes a single root at the end.
    for (const Player& player : players)
        nearest = std::min(nearest, Dot(player.position - point, player.position - point));
    return std::sqrt(nearest);
}

} // namespace kestrova
