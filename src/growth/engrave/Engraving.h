#pragma once

#include <string>

#include "engine/base/Color.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

/// An engrave item: one of fifteen, by the stat group that it raises (its kind, 1-5, 5 being goalkeeping)
/// and by how much (its value, 1-3). Its item id is kind + value x 5 + 126, so 132-146.
struct Engraving {
    static constexpr int kFirstItem = 132;
    static constexpr int kLastItem = 146;
    static constexpr int kSlots = 3;

    int kind = 0; ///< 0 for none
    int value = 0;

    /// What a card's slot 0-2 holds, with defence shown as goalkeeping on a goalkeeper. A kind or value that
    /// no item has reads as an empty slot.
    static Engraving Of(const CPlayer& player, int slot);
    static Engraving OfItem(int itemID); ///< empty for an id outside 132-146
    static Engraving Checked(int kind, int value);
    static bool IsEngraveItem(int itemID) { return itemID >= kFirstItem && itemID <= kLastItem; }

    bool IsEmpty() const { return kind == 0; }
    int ItemID() const { return IsEmpty() ? 0 : kind + value * 5 + 126; }

    /// The item's name up to its first "(": what the item is, without the stat it gives.
    std::string ShortName() const;
    std::string MarkSprite() const; ///< the mark of its value
    Color StatColor() const;

    /// The GP that taking it off a card costs.
    int ReleaseGP() const;
};

/// Whether the item may go on the card: defence items not on a goalkeeper, goalkeeping items only on one.
bool CanMount(int itemID, bool isKeeper);

} // namespace prxm2
