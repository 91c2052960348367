// What the user changes of his own players: name, shirt number and lock, and the sale of a reserve player.

#include <string_view>

#include "engine/base/Unicode.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

constexpr size_t kMaxNameLength = 20;
constexpr int kFirstBackNumber = 1;
constexpr int kLastBackNumber = 30;
constexpr int kSalePrice = 1000;

/// The client's rule for a player's name: any script, no control character, none of the characters that
/// the game's texts use for markup, and no blank at either end or beside another.
bool IsPlayerName(std::string_view name) {
    constexpr std::u32string_view kRefused = U"\"()+-:<=>[\\]{},";
    const std::u32string characters = DecodeUtf8(name);
    for (size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        if (character < U' ' || kRefused.find(character) != kRefused.npos)
            return false;
        if (character == U' ' && (at == 0 || at + 1 == characters.size() || characters[at - 1] == U' '))
            return false;
    }
    return !characters.empty();
}

/// The card of the caller's club that the call names.
CPlayer OwnPlayer(Call& call) {
    const std::optional<CPlayer> player = FindPlayer(call, call.clubId, call.Int("PlayerID"));
    Require(player.has_value(), "not the club's card");
    return *player;
}

Answer ChangePlayerName(Call& call) {
    const CPlayer player = OwnPlayer(call);
    const std::string& name = call.Text("ChangePlayerName", kMaxNameLength);
    Require(IsPlayerName(name), "not a name for a player");
    SetPlayerField(call, player.Int(PlayerField::ID), PlayerField::Name, name);
    return {};
}

Answer ChangePlayerNo(Call& call) {
    const CPlayer player = OwnPlayer(call);
    SetPlayerField(call, player.Int(PlayerField::ID), PlayerField::No,
                   call.Int("ChangePlayerNo", kFirstBackNumber, kLastBackNumber));
    return {};
}

Answer ChangePlayerLock(Call& call) {
    const CPlayer player = OwnPlayer(call);
    SetPlayerField(call, player.Int(PlayerField::ID), PlayerField::Locking,
                   call.Int("ChangePlayerLock", 0, 1));
    return {};
}

// Only a reserve player who is not locked goes: the squad, training camps and the market keep theirs. A
// reserve player may still hold a role, which then goes to nobody rather than to a card that is gone.
Answer SellPlayer(Call& call) {
    const CPlayer player = OwnPlayer(call);
    if (player.Int(PlayerField::Locking) != 0 || player.Int(PlayerField::Formation) != kReserveSlot)
        return Refusal::SellPlayer_CanSellReservePlayer;
    call.db.Run("DELETE FROM player WHERE ID = ? AND ClubID = ?", {player.Int(PlayerField::ID), call.clubId});
    DropRolesOf(call, call.clubId, player.Int(PlayerField::ID));
    Earn(call, call.clubId, ClubField::SP, kSalePrice);
    return {};
}

} // namespace

Feature PlayerEditsFeature() {
    return {.calls = {{eKZPMessage::ChangePlayerName, ChangePlayerName},
                      {eKZPMessage::ChangePlayerNo, ChangePlayerNo},
                      {eKZPMessage::ChangePlayerLock, ChangePlayerLock},
                      {eKZPMessage::SellPlayer, SellPlayer}}};
}

} // namespace prxm2::server
