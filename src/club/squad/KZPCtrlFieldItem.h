#pragma once

#include "club/SquadEnums.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrlField.h"

namespace prxm2 {

class KZPCtrlCard;

/// How well a place on the pitch suits the player who is being moved. It is shown for information only.
class KZPCtrlFieldItemFormation : public KZPCtrl {
public:
    Ref<Label> m_lblPercent;
    Ref<Sprite> m_sprColor;

    void SetPercent(int percent);
};

/// One formation slot of a squad board. Its check-box option carries the slot as its id, and at most one card
/// hangs under its anchor.
class KZPCtrlFieldItem : public FieldSlot {
public:
    Ref<KZPCtrlFieldItemFormation> m_itemFormation;
    Ref<Object> m_sprEmpty; ///< marks the place while no card hangs there

    int GetSlot() const;

    /// The card that hangs here, or null. A card that is being replaced is already left out.
    KZPCtrlCard* GetAttached() const;

    /// Hangs the card here. The place mark follows.
    void Hang(KZPCtrlCard& card);
    void RefreshEmpty() const;

    /// The hanging card's select button. The fit badge is hidden either way.
    void SetEnable(bool enable) const;
    void SetEnableSwap(bool enable) const;

    /// The fit badge for `player` in this slot, while he stands on the pitch.
    void SetAvailable(const KZPCtrlCard& player) const;
};

/// Whether a footballer of that position plays well in that pitch slot.
bool SuitsSlot(eKZPPosition position, int slot);

} // namespace prxm2
