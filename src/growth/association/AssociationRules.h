#pragma once

#include <array>
#include <string>

#include "core/Prelude.h"

namespace prxm2 {

/// The numbers of an association that its screens and popups share.
namespace AssociationRules {

constexpr int kBuffCount = 5;
constexpr int kBuffMaxLevel = 60;
constexpr int kRenameFund = 100;
constexpr int kDefaultMemberLimit = 10; ///< below level 1
constexpr std::array<int, 2> kAdjustHours{24, 48};

/// What each level of buff n (1..5) adds.
constexpr std::array<double, kBuffCount> m_assosiationUpgrade{0.5, 1, 1000, 10, 1};

/// The benefit of buff n at that level; 0 for a buff outside 1..5.
double BuffBenefit(int buff, int level);

/// The contribution that buff n at that level (one of the AssociationBuildingLevel rows) or that adjustment
/// for that many members (AssociationBuildingBuffFund) needs; 0 where the table has no such row or buff.
int UpgradeCost(int buff, int level);
int AdjustCost(int buff, int memberCount);

int MemberLimit(int level);

/// One of the three donations.
struct sDonation {
    int contribution;
    int autoMatchTickets;
    bool paidInGP; ///< else in SP
    int price;
};
constexpr std::array<sDonation, 3> kDonations{
    {{10, 5, false, 10'000}, {50, 25, false, 50'000}, {200, 100, true, 100}}};

/// How long ago a member last connected, as the key "state{n}" of category "friend" and its number.
struct sLastConnection {
    int state;
    int value; ///< minutes, hours or days; 0 for state 0
};
sLastConnection LastConnection(int seconds);

/// A typed picture address without its "http://" or "https://".
std::string StripScheme(const std::string& address);

/// The address from which an association's picture downloads; empty when neither it nor the default
/// address (a build setting) names one.
std::string PictureAddress(const std::string& emblem);

} // namespace AssociationRules
} // namespace prxm2
