#pragma once

#include "net/records/PlayerRecords.h"

namespace prxm2 {

// The pages of the player popup that player growth brings. Each is the KZPCtrl of its tab.

class PotentialPage {
public:
    virtual ~PotentialPage() = default;
    virtual void SetPotentialTarget(int playerID) = 0;
};

class CombinePage {
public:
    virtual ~CombinePage() = default;
    virtual void SetCombineTarget(int playerID, int playerIndex) = 0;
};

// The parts of the detail page that player growth brings, each found on the object that the page keeps.

class TrainingSlots {
public:
    virtual ~TrainingSlots() = default;
    /// `isLineup`: the player is in the squad or a stored preset.
    virtual void SetPlayerTraining(const CPlayer& player, bool isLineup) = 0;
};

class EngraveSlots {
public:
    virtual ~EngraveSlots() = default;
    virtual void SetPlayerEngrave(const CPlayer& player) = 0;
};

} // namespace prxm2
