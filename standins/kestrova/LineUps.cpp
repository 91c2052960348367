#include "standins/kestrova/LineUps.h"

#include <vector>

#include "standins/kestrova/Shape.h"

namespace kestrova {
namespace {

// Places in the attackers' frame, with +z towards the ball's side. The attackers fill theirs from the front
// row backwards, and the defenders from the back row forwards.
// clang-format off
constexpr std::array<Vec2, 10> kAttackers{{
    {45, 3}, {44, -3.5f}, {42, 0}, {41, 6.5f}, {40.5f, -7}, {33, 3}, {29, -10}, {12, 9}, {10, -7}, {20, 0}}};
constexpr std::array<Vec2, 10> kDefenders{{
    {47, 4}, {46.2f, -3}, {44, 0.8f}, {43.2f, 6}, {42.8f, -6.5f}, {48, 0}, {39, 2}, {35, -4}, {25, 7}, {14, -2}}};
// clang-format on

/// The outfielders other than the taker, from the front row to the back.
std::vector<Player*> FrontToBack(Team& team, const Player& taker) {
    std::vector<Player*> players;
    for (Player& player : team.players)
        if (!player.isKeeper && &player != &taker)
            players.push_back(&player);
    std::ranges::stable_sort(players, {}, [](const Player* player) { return player->orders.cell.row; });
    return players;
}

void Stand(Player& player, Vec2 place, Vec2 ball) {
    player.Place(place, ball);
    player.behaviour = Behaviour::SetPiece;
}

/// Puts him a few steps short of his place, so that the picture is not frozen while the taker gets ready.
void Arrive(World& world, Player& player, Vec2 place, Vec2 ball) {
    const Vec2 offset{-world.dice.Between(1, 3), world.dice.Error(1)};
    player.Place(place + world.teams[world.attackingSide].Frame(offset), ball);
    player.GoTo(place, tuning::kWalk, Behaviour::SetPiece);
}

void PlaceKeepers(World& world, Vec2 ball, float offLine) {
    Team& attackers = world.teams[world.attackingSide];
    Player& keeper = world.teams[1 - world.attackingSide].Keeper();
    Stand(attackers.Keeper(), attackers.Frame({-38, 0}), ball);
    Stand(keeper, attackers.Frame({pitch::kHalfLength - offLine, 0}), ball);
    keeper.behaviour = Behaviour::KeeperTense;
}

} // namespace

void LineUpForKickOff(World& world, const Player& taker) {
    for (Team& team : world.teams) {
        for (Player& player : team.players) {
            Vec2 spot = player.isKeeper ? Vec2{-48, 0} : KickOffSpot(player.orders.cell);
            if (team.side != taker.side && Length(spot) < pitch::kFreeKickDistance + 0.5f)
                spot = Unit(spot) * (pitch::kFreeKickDistance + 0.5f);
            Stand(player, team.Frame(spot), {});
        }
    }
}

void LineUpForPenalty(World& world, const Player& taker) {
    const Team& attackers = world.TeamOf(taker);
    const Vec2 ball = attackers.Frame(pitch::kPenaltySpot);
    for (Team& team : world.teams) {
        const bool attacks = team.side == taker.side;
        std::vector<Player*> players = FrontToBack(team, taker);
        if (!attacks)
            std::ranges::reverse(players);
        // Six of each side wait round the box, side by side, and the rest further back.
        for (size_t i = 0; i < players.size(); ++i) {
            const float across =
                (i % 2 == 0 ? 1.0f : -1.0f) * (static_cast<float>(i % 6 / 2 * 5) + (attacks ? 4.5f : 3));
            const float along = i >= 6 ? (attacks ? 8.0f : 14.0f) : std::abs(across) < 7 ? 32 : 35;
            Stand(*players[i], attackers.Frame({along, across}), ball);
        }
    }
    PlaceKeepers(world, ball, 0.2f);
}

void LineUpInBox(World& world, const Player& taker, Vec2 spot, bool withWall) {
    Team& attackers = world.TeamOf(taker);
    const Vec2 ball = attackers.Frame(spot);
    // At a free kick the defence holds a line, and the attackers have to stay in front of it.
    const float line = withWall ? std::clamp(ball.x + 11, 39.0f, 48.0f) : pitch::kHalfLength;
    const auto place = [&](Vec2 slot, float limit) {
        Vec2 point{std::min(slot.x, limit), slot.z * Sign(ball.z)};
        if (Distance(point, ball) < pitch::kFreeKickDistance)
            point = Towards(ball, point, pitch::kFreeKickDistance);
        return attackers.Frame(pitch::Inside(point, 1));
    };

    size_t slot = 0;
    for (Player* player : FrontToBack(attackers, taker))
        Arrive(world, *player, place(kAttackers[slot++], line - 1.5f), spot);

    std::vector<Player*> defenders = FrontToBack(world.OpponentsOf(taker), taker);
    std::ranges::reverse(defenders);
    const Vec2 wall = Towards(ball, pitch::kFarGoal, pitch::kFreeKickDistance);
    const Vec2 shoulder = RightOf(Unit(pitch::kFarGoal - ball)) * tuning::kBodyWidth;
    constexpr size_t kFirstInWall = 5;
    for (size_t i = 0; i < defenders.size(); ++i) {
        if (withWall && i >= kFirstInWall && i < kFirstInWall + 3)
            Stand(*defenders[i],
                  attackers.Frame(wall + shoulder * (static_cast<float>(i - kFirstInWall) - 1)), spot);
        else
            Arrive(world, *defenders[i], place(kDefenders[i], line), spot);
    }
    PlaceKeepers(world, spot, 1);
}

} // namespace kestrova
