// Stand-in until the owner's version lands.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

class KZPLiveScoreboard : public Component {
public:
    void SetScoreboard(const sGameState&) {}
    void SetVisible(bool) {}
};

} // namespace prxm2
