/*
 * Sends both teams somewhere while no ball is in play. Each plan loops over the players and hands
 * them a GoTo, and the celebration then singles out the scorer and the beaten keeper once its loop
 * is done.
 */
#include "standins/kestrova/Scenes.h"

#include "standins/kestrova/Shape.h"

namespace kestrova {

using namespace tuning;

void PlanPause(World& world) {
    for (Team& team : world.teams)
        for (Player& player : team.players)
            player.GoTo(player.position + player.velocity * 0.3f, kJog, Behaviour::Wait);
}

void PlanCelebration(World& world, Player& scorer) {
    for (Team& team : world.teams) {
        for (Player& player : team.players) {
            const float distance = Distance(player.position, scorer.position);
            if (player.isKeeper)
                player.GoTo(player.position, kWalk, Behaviour::Wait);
            else if (team.side == scorer.side && distance < 35)
                player.GoTo(Towards(scorer.position, player.position, 2), 0.7f, Behaviour::Celebrate);
            else
                player.GoTo(team.Frame(KickOffSpot(player.orders.cell)), kWalk, Behaviour::Wait);
        }
    }
    const Team& team = world.TeamOf(scorer);
    // Picks the corner on the scorer's own flank: at z = -12 in his team's frame the point is (46,
    // -27).
    const Vec2 corner{46, 27 * Sign(team.Frame(scorer.position).z)};
    // Has to follow the loop, which has already given the scorer a target too.
    scorer.GoTo(team.Frame(corner), 0.75f, Behaviour::Celebrate);

    Player& keeper = world.OpponentsOf(scorer).Keeper();
    // A keeper busy with some other action is left to finish it.
    if (keeper.action.code == ActionCode::None || keeper.action.code == ActionCode::Beaten)
        keeper.Show({ActionCode::Beaten});
}

void PlanWalkOff(World& world) {
    for (Team& team : world.teams)
        for (Player& player : team.players)
            player.GoTo({0, -pitch::kHalfWidth}, kWalk, Behaviour::Leave);
}

} // namespace kestrova
