#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The title of a mail: the key of its text among the string table's mail texts, which the mail screen shows
/// in place of the sender. 0 is none.
enum class MailTitle {
    None = 0,
    ClubOfficeExpansion = 101,
    StadiumGateMoney = 102,
    SponsorsLounge = 103,
    TrainingGround = 104,
    ScoutingCentreFind = 105,
    AcademyExpCards = 106,
    FanShopSales = 107,
    // Association notices, whose text the mail screen asks the user to confirm
    AssociationInvite = 160,
    AssociationRelease = 161,
    AssociationClosure = 162,
    AssociationJoin = 163,
    ReturnedBid = 201,
    TransferMarketSale = 202,
    WonCard = 203,
    CollectionComplete = 301,
    NationalTeamBonus = 401,
    FriendPresent = 405, ///< signed by the friend who gave it
    // The missions
    MissionReward = 501,
    // The events' rewards
    Attendance = 601,
    BingoLine = 602,
    ChargeReward = 603,
    EventRanking = 604,
};

/// Puts a mail that carries one item, or an amount of GP, SP or TP, in the club's mailbox, and marks the
/// home screen's mail button. The club collects it from the mailbox.
void SendMail(World& world, int clubId, MailTitle title, int itemId, int count);

/// The same from a club, whose name the mail carries as its sender: a present, or an association's notice
/// (item 901, whose title says which).
void SendMailFrom(World& world, int clubId, std::string_view senderName, MailTitle title, int itemId,
                  int count);

/// Puts a card that the club won but had no room for in its mailbox, as a player-card mail of the card's
/// grade that names its licence. Receiving the mail hands over that very card, which waits in `market_card`
/// till then; deleting the mail, or its expiry, lets it go.
void SendCardMail(World& world, int clubId, MailTitle title, int cardId);

} // namespace prxm2::server
