#pragma once

// What the squad editor's files share. Only they include it.

#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/squad/KZPSquadPresets.h"

namespace prxm2::squad_editing {

inline KZPCardManager& Cards() {
    return KZPCardManager::inst();
}

inline KZPSquadPresets& Presets() {
    return KZPSquadPresets::inst();
}

/// The card's place: a slot on the pitch or the bench, or a state off the board.
inline int Slot(const KZPCtrlCard& card) {
    return static_cast<int>(card.GetFormation());
}

} // namespace prxm2::squad_editing
