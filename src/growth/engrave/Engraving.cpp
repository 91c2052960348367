/*
 * Converts between the forms of an engraving: the stats stored on a card, the item id, and the
 * kind and value pair that the screens use. Input outside the known ranges becomes the empty
 * engraving, so callers need only test IsEmpty.
 */
#include "growth/engrave/Engraving.h"

#include <array>

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "growth/training/TrainingCamp.h"

namespace prxm2 {
namespace {

constexpr int kKinds = 5;
constexpr int kValues = 3;
constexpr int kDefence = 2;
constexpr int kKeeping = 5;
constexpr std::array<int, kValues> kReleaseGP{10, 30, 100};

} // namespace

Engraving Engraving::Checked(int kind, int value) {
    // ReleaseGP indexes its table by value without a check of its own, and relies on this range.
    if (kind < 1 || kind > kKinds || value < 1 || value > kValues)
        return {};
    return {.kind = kind, .value = value};
}

Engraving Engraving::Of(const CPlayer& player, int slot) {
    if (slot < 0 || slot >= kSlots)
        return {};
    // Each slot takes two neighbouring fields, kind then value, so slot 2 starts four fields after
    // EngraveStats1.
    const auto [kind, value] =
        player.Ints<2>(static_cast<eKZPMSGPlayer>(static_cast<int>(eKZPMSGPlayer::EngraveStats1) + 2 * slot));
    return Checked(ShownGroup(kind, IsKeeper(player)), value);
}

Engraving Engraving::OfItem(int itemID) {
    if (!IsEngraveItem(itemID))
        return {};
    const int index = itemID - kFirstItem;
    // Item 139 has index 7, so kind 7 % 5 + 1 = 3 and value 7 / 5 + 1 = 2; ItemID goes back with 3
    // + 10 + 126 = 139.
    return {.kind = index % kKinds + 1, .value = index / kKinds + 1};
}

std::string Engraving::ShortName() const {
    std::string name = KZPDataManager::GetString("item", ItemID());
    // Without a "(" find returns npos and the whole name is kept.
    name = name.substr(0, name.find('('));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

std::string Engraving::MarkSprite() const {
    return Format("icon_item_mark{0}", value);
}

Color Engraving::StatColor() const {
    // The palette's first colour stands for no group.
    const std::vector<Color>& colours = KZPColorManager::inst().m_clrStat;
    return kind >= 0 && kind < static_cast<int>(colours.size()) ? colours[kind] : Color{1, 1, 1, 1};
}

int Engraving::ReleaseGP() const {
    return IsEmpty() ? 0 : kReleaseGP[value - 1];
}

bool CanMount(int itemID, bool isKeeper) {
    const Engraving item = Engraving::OfItem(itemID);
    if (item.IsEmpty())
        return false;
    // Kinds other than these two fit any card.
    return isKeeper ? item.kind != kDefence : item.kind != kKeeping;
}

} // namespace prxm2
