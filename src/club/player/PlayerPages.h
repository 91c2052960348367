#pragma once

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

} // namespace prxm2
