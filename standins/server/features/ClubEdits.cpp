// The club's name, emblem and kits.

#include "standins/server/features/Clubs.h"

namespace prxm2::server {
namespace {

/// Emblem and kit codes are groups of three digits, each an index plus this.
constexpr int kCodeOffset = 100;
// Dividing by this drops the last group and the remainder reads it: 190'191'192 gives 192, then
// 191, then 190.
constexpr int kCodeGroup = 1000;

constexpr size_t kColorDigits = 6;
constexpr size_t kMaxEmblemText = 24;
// Kits 1 to 32 each have a bit in UniformParam, kit 1 the lowest.
constexpr int kSoldKits = 32;
// Kits from here on need no ownership, only a row in the table. Those from 33 to 89 fit neither
// rule and are refused.
constexpr int kFirstFreeKit = 90;

// An empty text passes, so an emblem may go without letters; ColorArgument rules it out by length.
bool IsMadeOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

const std::string& ColorArgument(const Call& call, std::string_view field) {
    const std::string& color = call.Text(field, kColorDigits);
    Require(color.size() == kColorDigits && IsMadeOf(color, "0123456789ABCDEF"), "not a colour");
    return color;
}

Answer ChangeClubName(Call& call) {
    const std::string& name = ClubNameArgument(call, "ChangeClubName");
    if (name == LoadClub(call, call.clubId).Text(ClubField::Name))
        return {};
    // Finding the caller itself is allowed, so that a club can change just the case of its name.
    if (const int owner = FindClubByName(call, name); owner != 0 && owner != call.clubId)
        return Refusal::ChangeClubName_AlreadyExist;
    // Spent only once the name is known to be free, so a taken name does not use up the right to
    // rename.
    Require(Spend(call, call.clubId, ClubField::ChangeClubName, 1), "the club may not be renamed");
    SetClubField(call, call.clubId, ClubField::Name, name);
    return {};
}

Answer ChangeEmblem(Call& call) {
    const int shape = call.Int("Emblem", 100'100, 199'199);
    // The range above bounds only the first group. This bounds the second: 150'205 gives 205 / 100
    // = 2 and is refused.
    Require(shape % kCodeGroup / kCodeOffset == 1, "not a symbol");
    const std::string& text = call.Text("EmblemParam3", kMaxEmblemText);
    Require(IsMadeOf(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789. "), "not a text for an emblem");
    call.db.Run(
        "UPDATE club SET Emblem = ?, EmblemParam1 = ?, EmblemParam2 = ?, EmblemParam3 = ? WHERE ID = ?",
        {shape, ColorArgument(call, "EmblemParam1"), ColorArgument(call, "EmblemParam2"), text, call.clubId});
    return {};
}

Answer ChangeUniform(Call& call) {
    const int code = call.Int("Uniform", 100'100'100, 199'199'199);
    // Unsigned, because kit 32 is the top bit and would make a signed value negative.
    const auto owned = static_cast<std::uint32_t>(LoadClub(call, call.clubId).Int(ClubField::UniformParam));
    for (int groups = code; groups > 0; groups /= kCodeGroup) {
        const int kit = groups % kCodeGroup - kCodeOffset;
        const bool isOwned = kit >= 1 && kit <= kSoldKits && (owned >> (kit - 1) & 1);
        Require(isOwned || (kit >= kFirstFreeKit && call.tables.m_mapUniform.contains(kit)),
                "the club lacks that kit");
    }
    SetClubField(call, call.clubId, ClubField::Uniform, code);
    return {};
}

} // namespace

Feature ClubEditsFeature() {
    return {.calls = {{eKZPMessage::ChangeClubName, ChangeClubName},
                      {eKZPMessage::ChangeEmblem, ChangeEmblem},
                      {eKZPMessage::ChangeUniform, ChangeUniform}}};
}

} // namespace prxm2::server
