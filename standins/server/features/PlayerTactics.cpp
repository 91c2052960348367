// The personal instructions that each card carries into a match.

#include <algorithm>

#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

// Stores a card's instructions as a string of digits, after checking that the caller's club owns
// the card.
constexpr size_t kTacticsDigits = 18;

Answer ChangePlayerPrivateTactics(Call& call) {
    const int playerId = call.Int("PlayerID");
    Require(FindPlayer(call, call.clubId, playerId).has_value(), "not the club's card");
    const std::string& tactics = call.Text("ChangePlayerPrivateTactics", kTacticsDigits);
    // The length must match exactly, so shorter text is refused too. Since nothing but the digits
    // 0 to 9 passes, the stored text keeps a fixed shape.
    Require(tactics.size() == kTacticsDigits &&
                std::ranges::all_of(tactics, [](char digit) { return digit >= '0' && digit <= '9'; }),
            "not 18 digits");
    SetPlayerField(call, playerId, PlayerField::PrivateTactics, tactics);
    return {};
}

} // namespace

Feature PlayerTacticsFeature() {
    return {.calls = {{eKZPMessage::ChangePlayerPrivateTactics, ChangePlayerPrivateTactics}}};
}

} // namespace prxm2::server
