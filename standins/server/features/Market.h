#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The market trades in periods of three hours from midnight UTC. A listing runs to the end of the first
/// period that leaves it an hour at least, and that end settles it.
constexpr Timestamp kTradingPeriod = 3 * kHour;
constexpr Timestamp kShortestListing = kHour;

/// When the current period ends; always after `now`.
Timestamp PeriodEnd(Timestamp now);

/// The rounded mean of the card's main group, from the table and the card's own base and potential bonuses,
/// as the client reckons it. The Exchange table prices a card by it.
int BaseMainAbility(World& world, int playerId);

/// Takes a card that holds no role from its club and puts it on the market at the Exchange table's buying
/// price, and gives the listing's id. The card must have a row in that table. The computer's clubs bid for it
/// up to a price of their own.
int ListCard(World& world, int playerId);

/// A won card that waits in `market_card` for its club to make room: `HandOverCard` puts it in the club's
/// reserve, `DropCard` lets it go.
void HandOverCard(World& world, int clubId, int cardId);
void DropCard(World& world, int cardId);

/// What the computer's clubs do on the market: they keep it stocked each period, and outbid a user a while
/// after his bid.
void StockMarket(World& world);
void OutbidUsers(World& world);

} // namespace prxm2::server
