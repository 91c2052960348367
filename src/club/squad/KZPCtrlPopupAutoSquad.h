#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Stands over the squad editor while the automatic squad is picked. It waits for the save that went just
/// before, and for the player list that the save brings, so that neither undoes the other.
class KZPCtrlPopupAutoSquad : public KZPCtrl {
public:
    void SetAutoSquad();
    void OnClickApply() {}
    void OnClickExit() override;

private:
    Routine PickSquad();
};

} // namespace prxm2
