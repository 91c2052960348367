#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The starting decks, each a formation.
constexpr int kDeckCount = 3;

/// How good a squad is, from 0 to 100. It decides both the footballers and the grade of their cards.
constexpr int kBeginner = 10;

/// Gives an empty club 11 + 7 different footballers, its team tactics and its nine role holders.
void SignSquad(World& world, int clubId, int deck, int quality);

/// Adds a few beginners of every position, none of whom the club has yet.
void SignReserves(World& world, int clubId);

} // namespace prxm2::server
