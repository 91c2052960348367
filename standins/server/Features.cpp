#include "standins/server/Feature.h"

namespace prxm2::server {

Feature AccountsFeature();
Feature ArcadeFeature();
Feature AlarmsFeature();
Feature BuildingsFeature();
Feature ClubEditsFeature();
Feature ClubsFeature();
Feature ComputerClubsFeature();
Feature GiveupsFeature();
Feature MailFeature();
Feature MatchesFeature();
Feature HomeFeature();
Feature InventoryFeature();
Feature MissionsFeature();
Feature NationalTeamsFeature();
Feature PlayerEditsFeature();
Feature PlayersFeature();
Feature PlayerTacticsFeature();
Feature ResultsFeature();
Feature SessionsFeature();
Feature SquadEditsFeature();
// The season modes
Feature SeasonMatchesFeature();
Feature WorldRankingFeature();
Feature LeagueFeature();
Feature SeasonEndsFeature();
Feature PlayerRecordsFeature();
// Tournaments
Feature TournamentsFeature();
// Player growth, the buildings and the collection
Feature TrainingFeature();
Feature EngravesFeature();
Feature PotentialFeature();
Feature CombineFeature();
Feature CollectionFeature();
Feature GrowthKitFeature();
// The transfer market
Feature MarketFeature();
Feature ComputerTradersFeature();
// The chat, which its computer clubs begin
Feature ChatFeature();
// Friends
Feature FriendsFeature();
// The shop and the events
Feature ShopFeature();
Feature EventsFeature();

const std::vector<Feature>& AllFeatures() {
    // clang-format off
    static const std::vector<Feature> features{
        ClubsFeature(),
        PlayersFeature(),
        ComputerClubsFeature(),
        AccountsFeature(),
        SessionsFeature(),
        AlarmsFeature(),
        ClubEditsFeature(),
        SquadEditsFeature(),
        PlayerEditsFeature(),
        InventoryFeature(),
        BuildingsFeature(),
        HomeFeature(),
        MissionsFeature(),
        PlayerTacticsFeature(),
        GiveupsFeature(),
        MatchesFeature(),
        ArcadeFeature(),
        ResultsFeature(),
        MailFeature(),
        NationalTeamsFeature(),
        // The season modes
        SeasonMatchesFeature(),
        WorldRankingFeature(),
        LeagueFeature(),
        SeasonEndsFeature(),
        PlayerRecordsFeature(),
        // Tournaments
        TournamentsFeature(),
        // Player growth, the buildings and the collection
        TrainingFeature(),
        EngravesFeature(),
        PotentialFeature(),
        CombineFeature(),
        CollectionFeature(),
        GrowthKitFeature(),
        // The transfer market
        MarketFeature(),
        ComputerTradersFeature(),
        // The chat, which its computer clubs begin
        ChatFeature(),
        // Friends
        FriendsFeature(),
        // The shop and the events
        ShopFeature(),
        EventsFeature(),
    };
    // clang-format on
    return features;
}

void Report(World& world, int clubId, Deed deed, int amount) {
    if (amount > 0)
        Announce(&Feature::onDeed, world, clubId, deed, amount);
}

} // namespace prxm2::server
