/*
 * Lookups and conversions for the association screens: buff benefits come from a constant table,
 * costs and member limits from KZPDataManager's tables, and picture addresses are built from
 * stored text. Buffs count from 1 while the arrays count from 0, so the buff functions subtract
 * one after the IsBuff check.
 */
#include "growth/association/AssociationRules.h"

#include <algorithm>

#include "core/BuildSettings.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"

namespace prxm2::AssociationRules {
namespace {

bool IsBuff(int buff) {
    return buff >= 1 && buff <= kBuffCount;
}

} // namespace

double BuffBenefit(int buff, int level) {
    // Buff 3 at level 4 gives 1000 * 4 = 4000.
    return IsBuff(buff) ? m_assosiationUpgrade[buff - 1] * level : 0;
}

int UpgradeCost(int buff, int level) {
    return IsBuff(buff) ? KZPDataManager::inst().GetAssociationBuildingLevel(level).iParam[buff - 1] : 0;
}

int AdjustCost(int buff, int memberCount) {
    return IsBuff(buff) ? KZPDataManager::inst().GetAssociationBuildingBuffFund(memberCount).iParam[buff - 1]
                        : 0;
}

int MemberLimit(int level) {
    return level < 1 ? kDefaultMemberLimit : KZPDataManager::inst().GetAssociationLevel(level).iLimitMember;
}

sLastConnection LastConnection(int seconds) {
    // Days are capped at 3, so anything longer reads {4, 3}; 90,000 seconds give {3, 1}.
    const int days = std::min(3, seconds / 86'400);
    if (days == 3)
        return {4, 3};
    if (days > 0)
        return {3, days};
    // Under 11 minutes is state 0, so minute values run from 11 to 59.
    if (seconds < 660)
        return {0, 0};
    if (seconds < 3600)
        return {1, seconds / 60};
    return {2, seconds / 3600};
}

std::string StripScheme(const std::string& address) {
    if (address.find("http://") != std::string::npos)
        return address.substr(7);
    if (address.find("https://") != std::string::npos)
        return address.substr(8);
    return address;
}

std::string PictureAddress(const std::string& emblem) {
    const std::string& address = emblem.empty() ? BuildSettings::Get().associationPictureUrl : emblem;
    // With no address at all the default picture stays, rather than asking for "http://" alone.
    return address.empty() ? std::string() : Format("http://{0}", address);
}

} // namespace prxm2::AssociationRules
