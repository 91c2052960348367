// Stand-in until the owner's version lands.
#pragma once

#include <string>

#include "club/SquadEnums.h"
#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace prxm2 {

class KZPHUDDisplay : public Component {
public:
    void InitialHUD() {}
    void SetHUDText(const std::string&) {}
    void SetHUDEnable(bool) {}
    void SetHUDColor(Color) {}
    void SetRoleIcon(eKZPRolePos) {}
    void SetPositionColor(eKZPPosition) {}
    void SetFocusColor(Color) {}
    void SetPivotTarget(int) {}
};

} // namespace prxm2
