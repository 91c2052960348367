/*
 * Looks after one slot of the squad board: which card hangs there, whether the empty mark shows,
 * and which buttons and fit badge are visible. The attached card is not stored but looked up among
 * the anchor's children on each call, so the tree is the only record of it. The fit badge compares
 * the moved player's position with this slot's number.
 */
#include "club/squad/KZPCtrlFieldItem.h"

#include "club/cards/KZPCtrlCard.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPGridExtention.h"

namespace prxm2 {
namespace {

constexpr int kFullFit = 100;
constexpr int kPartFit = 90;
constexpr Color kFitColor{0, 0.5f, 1, 1};
constexpr Color kMisfitColor{1, 0.2f, 0.2f, 0.3f};

struct SlotRange {
    int first;
    int last;
};

/// By eKZPPosition: goalkeeper, defender, midfielder, forward.
constexpr std::array<SlotRange, 4> kSuitedSlots{{{0, 0}, {1, 10}, {6, 20}, {16, 25}}};

} // namespace

// Both ends of a range count, and neighbouring ranges overlap: slot 8 suits a defender and a
// midfielder, slot 18 a midfielder and a forward. Slots above 25 suit nobody. A position outside
// the four makes at() throw.
bool SuitsSlot(eKZPPosition position, int slot) {
    const auto [first, last] = kSuitedSlots.at(Index(position));
    return slot >= first && slot <= last;
}

void KZPCtrlFieldItemFormation::SetPercent(int percent) {
    m_lblPercent->SetText(Format("{0}%", percent));
    m_sprColor->color = percent >= kFullFit ? kFitColor : kMisfitColor;
}

int KZPCtrlFieldItem::GetSlot() const {
    return GetObject().Require<KZPCheckboxOption>().m_iID;
}

KZPCtrlCard* KZPCtrlFieldItem::GetAttached() const {
    for (const auto& child : m_trmCardPos->ChildList()) {
        // A card marked as removed may still be a child of the anchor, so its name is what rules
        // it out.
        if (child->Name() != KZPGridExtention::kRemoved) {
            if (auto* card = child->Get<KZPCtrlCard>())
                return card;
        }
    }
    return nullptr;
}

void KZPCtrlFieldItem::Hang(KZPCtrlCard& card) {
    card.SetParent(*m_trmCardPos);
    // Only this slot's mark is brought up to date. A slot that the card has left needs its own
    // RefreshEmpty.
    RefreshEmpty();
}

void KZPCtrlFieldItem::RefreshEmpty() const {
    if (m_sprEmpty)
        m_sprEmpty->Show(GetAttached() == nullptr);
}

void KZPCtrlFieldItem::SetEnable(bool enable) const {
    if (const KZPCtrlCard* card = GetAttached(); card && card->m_btnSelect)
        card->m_btnSelect->Show(enable);
    m_itemFormation->Hide();
}

void KZPCtrlFieldItem::SetEnableSwap(bool enable) const {
    if (const KZPCtrlCard* card = GetAttached(); card && card->m_btnSwap)
        card->m_btnSwap->Show(enable);
}

void KZPCtrlFieldItem::SetAvailable(const KZPCtrlCard& player) const {
    // This asks where the moved player stands now, not where this slot is. For a player on the
    // bench the badge is hidden and its percentage left as it was.
    const bool onPitch = IsPitchSlot(static_cast<int>(player.GetFormation()));
    m_itemFormation->Show(onPitch);
    // The badge knows two values: 100 in blue for a suited slot, 90 in red for any other.
    if (onPitch)
        m_itemFormation->SetPercent(SuitsSlot(player.GetPosition(), GetSlot()) ? kFullFit : kPartFit);
}

ENGINE_COMPONENT(KZPCtrlFieldItemFormation, KZPCtrl) {
    ENGINE_FIELDS(m_lblPercent, m_sprColor);
}

ENGINE_COMPONENT(KZPCtrlFieldItem, FieldSlot) {
    ENGINE_FIELDS(m_itemFormation, m_sprEmpty);
}

} // namespace prxm2
