#pragma once

// A club on the Player screen, with the means to set a card's camps and engravings on the server.

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "tests/support/GameTest.h"

namespace prxm2 {

class GrowthSlotsTest : public SignedInTest {
protected:
    using Field = eKZPMSGPlayer;

    void SetUp() override {
        SignedInTest::SetUp();
        TapWhenReady("btnPlayers");
        UntilShown("PopupPlayer/frame");
        UntilQuiet();
    }

    /// Runs SQL on the server with `{0}` standing for the player's id, and takes the new player list.
    void Sql(const std::string& script, int playerID = 0) {
        server.Game().Edit([&](server::World& world) { world.db.RunScript(Format(script, playerID)); });
        KZPWebServer::inst().RequestMyClubData();
        UntilQuiet();
    }

    void SetItems(int item, int count) {
        Sql(Format("INSERT OR REPLACE INTO inventory SELECT ID, {0}, {1} FROM club", item, count));
        KZPWebServer::inst().RequestInventoryItemList(0);
        UntilQuiet();
    }

    /// A reserve player of no preset, of that position, shown on the detail page.
    int ShowReserve(eKZPPosition position = eKZPPosition::DF) {
        for (const auto& player : KZPClubManager::inst().m_cMyPlayerList->rows) {
            if (PositionOf(*player) == position && player->Int(Field::Formation) == 1000) {
                const int id = player->Int(Field::ID);
                Reveal(std::to_string(id));
                Tap(std::to_string(id));
                Frames(2);
                return id;
            }
        }
        throw DataError("the club has no such reserve player");
    }

    static const CPlayer& Record(int playerID) {
        return *KZPClubManager::inst().GetPlayerbyPlayerID(playerID);
    }
    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    static std::string Text(std::string_view target) { return VisibleText(RequireTarget(target)); }
};

} // namespace prxm2
