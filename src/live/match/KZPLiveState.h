// Stand-in until the owner's version lands.
#pragma once

#include "engine/scene/RunState.h"
#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

class KZPLiveState {
public:
    static KZPLiveState& inst() { return RunState<KZPLiveState>(); }

    sGameState m_State{};
    ePlayState m_eCurPlayMode = ePlayState::GameOver;
    ePlayState m_eLastPlayMode = ePlayState::GameOver;

    bool IsValidCurPlayMode(ePlayState state, bool bDuration) const {
        return m_eCurPlayMode == state && (bDuration || m_eLastPlayMode != state);
    }
};

} // namespace prxm2
