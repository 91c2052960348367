#pragma once

#include "standins/server/Answer.h"
#include "standins/server/Call.h"
#include "standins/server/Deeds.h"

namespace prxm2::server {

/// Any call may arrive twice, since a client that misses a reply asks again.
using Handler = Answer (*)(Call&);

/// One part of the game: its tables, its calls, and what it does at moments that all parts share. Each is a
/// file in features/ and a line in Features.cpp. Every member may be left out.
struct Feature {
    /// Run at each start, so it says "IF NOT EXISTS".
    const char* schema = "";

    std::vector<std::pair<eKZPMessage, Handler>> calls;

    /// When the server starts, once every schema has run.
    void (*onStart)(World&) = nullptr;

    /// For a user's new club, which has its players by then.
    void (*onClubFounded)(World&, int clubId) = nullptr;

    /// At a club's first login of a day.
    void (*onNewDay)(World&, int clubId, int attendanceDay) = nullptr;

    /// Before each in-game call. Nothing runs between calls, so this is where time takes effect.
    void (*onCatchUp)(World&, int clubId) = nullptr;

    /// When a club has done something that missions or events count (see Deeds.h).
    void (*onDeed)(World&, int clubId, Deed deed, int amount) = nullptr;
};

const std::vector<Feature>& AllFeatures();

/// Runs one moment of every feature, in their order: `Announce(&Feature::onNewDay, world, clubId, day)`.
template <typename Moment, typename... Arguments>
void Announce(Moment Feature::*moment, World& world, Arguments... arguments) {
    for (const Feature& feature : AllFeatures()) {
        if (feature.*moment)
            (feature.*moment)(world, arguments...);
    }
}

} // namespace prxm2::server
