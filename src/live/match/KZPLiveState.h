#pragma once

#include <array>

#include "core/Singleton.h"
#include "engine/base/EnumName.h"
#include "engine/widgets/Label.h"
#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

/// Reads the match's state once a frame, before the live screen does, and keeps the play state of this frame
/// and the last for everyone else. It blows the whistles and raises the crowd as the states change.
class KZPLiveState : public Singleton<KZPLiveState> {
public:
    /// The names of the play states, for the development display.
    static const std::array<const char*, Index(ePlayState::Max) + 1> m_strPlayState;
    /// Its name there, or "Max" for a number the engine should not send.
    static const char* PlayStateName(ePlayState state);

    sGameState m_State;
    ePlayState m_eCurPlayMode = ePlayState::GameOver;
    ePlayState m_eLastPlayMode = ePlayState::GameOver;
    int m_debugHomePointPlus = 0; ///< goals given to the home side from the development display
    float bmgTimer = 0;           ///< seconds of this match

    /// With bDuration, whether the match is in that state; without, whether it entered it in this frame.
    static bool IsValidCurPlayMode(ePlayState state, bool bDuration);

    /// False between halves and after the final whistle.
    static bool IsPlaying();

    /// Takes the engine's state of this frame: the play states, the crowd, the scoreboard and the whistles.
    void TakeState(const sGameState& state);

    void OnFrame() override;

    // The development display: "Play" in the tool scene, and the match's controls while one runs.
    Ref<Object> m_pnlDebug;
    Ref<Object> m_btnDebugPlay;
    Ref<Object> m_pnlDebugMatch;
    Ref<Label> m_lblDebugSpeed;
    Ref<Label> m_lblDebugState;

    void OnDebugGui();
    void OnClickDebugPlay();
    void OnClickDebugWin() { ++m_debugHomePointPlus; }
    void OnClickDebugSlower();
    void OnClickDebugFaster();
    void OnClickDebugEnd();

private:
    void PlaySounds() const;
};

} // namespace prxm2
