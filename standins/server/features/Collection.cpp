// The card collections of the table. A reserve card is registered into a collection of its licence when its
// ability in the collection's group reaches the collection's threshold, and is used up by it. A collection
// whose every licence is registered pays its reward: an item by mail, or a bonus to a group of stats of every
// card of the club.

#include "net/records/MarketRecords.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Mail.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr int kGroupCount = 5;
constexpr int kStatsAGroup = 6;
constexpr int kDefence = 1;
constexpr int kGoalkeeping = 4;
constexpr int kBonusSlots = 3;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS collection_licence (
        club INT REFERENCES club ON DELETE CASCADE, collection INT, licence INT,
        PRIMARY KEY (club, collection, licence))
)";

/// The group, from 0, that an engraving or a camp of that kind (from 1) adds to. A goalkeeper's defence is
/// his goalkeeping.
int GroupOfKind(int kind, bool isKeeper) {
    return kind == kDefence + 1 && isKeeper ? kGoalkeeping : kind - 1;
}

/// What a card's camps and engravings add to each group.
std::array<int, kGroupCount> Equipped(World& world, const CPlayer& player, bool isKeeper) {
    std::array<int, kGroupCount> added{};
    const auto add = [&](int kind, int value) {
        if (kind >= 1 && kind <= kGroupCount)
            added[GroupOfKind(kind, isKeeper)] += value;
    };
    for (int slot = 0; slot < kBonusSlots; ++slot) {
        add(player.Int(PlayerField::EngraveStats1 + 2 * slot),
            player.Int(PlayerField::EngraveValue1 + 2 * slot));
        const int campId = player.Int(PlayerField::TrainingID1 + 3 * slot);
        if (campId != 0 && world.tables.m_mapTaining.contains(campId)) {
            const sDataTraining& camp = world.tables.GetTraingCamp(campId);
            add(camp.iAdven, player.Int(PlayerField::TrainingAd1 + 3 * slot));
            add(camp.iPanal, -player.Int(PlayerField::TrainingPn1 + 3 * slot));
        }
    }
    return added;
}

/// The card's shown ability in a group (from 0) without the club's bonuses, as the client works it out: the
/// rounded mean of the group's six stats with all that the card adds. A goalkeeper's defence and a field
/// player's goalkeeping take nothing but the table's stats.
int GroupAbility(World& world, const CPlayer& player, int group) {
    const sDataPlayer& row = world.tables.GetPlayer(player.Int(PlayerField::License));
    const bool isKeeper = row.iPosition == 0;
    int sum = 0;
    for (int stat = 0; stat < kStatsAGroup; ++stat)
        sum += row.iStat[group * kStatsAGroup + stat];
    if (group != (isKeeper ? kDefence : kGoalkeeping)) {
        const int pair = group == kGoalkeeping ? kDefence : group;
        sum += kStatsAGroup *
               (player.Int(PlayerField::BaseAttack + pair) + player.Int(PlayerField::Attack + pair) +
                Equipped(world, player, isKeeper)[group]);
    }
    const float mean = static_cast<float>(sum) / kStatsAGroup;
    const int whole = static_cast<int>(mean);
    return mean - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
}

bool IsRegistered(World& world, int clubId, int collectionId, int licence) {
    return world.db.Int(
               "SELECT count(*) FROM collection_licence WHERE club = ? AND collection = ? AND licence = ?",
               {clubId, collectionId, licence}) > 0;
}

/// Every collection of the table in its order, begun or not.
Answer CollectionInfo(Call& call) {
    CCollectionList list;
    for (const sDataCollection& collection : call.tables.m_mapCollection) {
        auto row = std::make_shared<CCollection>();
        row->Set(eKZPMSGCollection::CollectionID, collection.iID);
        for (int slot = 0; const int licence : collection.iPlayerLicense) {
            const auto field = eKZPMSGCollection::LicenseID1 + 2 * slot++;
            row->Set(field, licence);
            row->Set(field + 1,
                     licence != 0 && IsRegistered(call, call.clubId, collection.iID, licence) ? 1 : 0);
        }
        list.rows.push_back(std::move(row));
    }
    return Answer().With(list);
}

void PayReward(World& world, int clubId, const sDataCollection& collection) {
    if (collection.iRewardItemID != 0 && collection.iRewardItemCount > 0)
        SendMail(world, clubId, MailTitle::CollectionComplete, collection.iRewardItemID,
                 collection.iRewardItemCount);
    else if (collection.iStatIndex >= 1 && collection.iStatIndex <= kGroupCount)
        Earn(world, clubId, ClubField::CollectionAttack + (collection.iStatIndex - 1),
             collection.iRewardStats);
}

Answer CollectionPlayerRegister(Call& call) {
    const CPlayer player = CallersPlayer(call);
    const int collectionId = call.Int("CollectionID");
    Require(call.tables.m_mapCollection.contains(collectionId), "no such collection");
    const sDataCollection& collection = call.tables.GetCollection(collectionId);
    const int licence = player.Int(PlayerField::License);
    Require(licence != 0 && std::ranges::count(collection.iPlayerLicense, licence) > 0,
            "a licence of another");
    Require(!IsRegistered(call, call.clubId, collectionId, licence), "a licence registered already");
    Require(player.Int(PlayerField::Formation) == kReserveSlot && player.Int(PlayerField::Locking) == 0,
            "a card of the squad or a locked one");
    Require(collection.iStatIndex >= 1 && collection.iStatIndex <= kGroupCount &&
                GroupAbility(call, player, collection.iStatIndex - 1) >= collection.iStatsValue,
            "a card below the threshold");

    RemovePlayer(call, call.clubId, player.Int(PlayerField::ID));
    call.db.Run("INSERT INTO collection_licence VALUES (?, ?, ?)", {call.clubId, collectionId, licence});
    const bool isComplete = std::ranges::all_of(collection.iPlayerLicense, [&](int each) {
        return each == 0 || IsRegistered(call, call.clubId, collectionId, each);
    });
    if (isComplete)
        PayReward(call, call.clubId, collection);
    return {};
}

} // namespace

Feature CollectionFeature() {
    return {.schema = kSchema,
            .calls = {{eKZPMessage::CollectionInfo, CollectionInfo},
                      {eKZPMessage::CollectionPlayerRegister, CollectionPlayerRegister}}};
}

} // namespace prxm2::server
