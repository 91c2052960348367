#pragma once

#include "club/squad/LiveSquad.h"
#include "engine/scene/RunState.h"

namespace prxm2 {

/// The substitutions of the match in play, and how the squad editor's save reaches the home side.
class KZPLiveSubstitutions : public LiveSquad {
public:
    static KZPLiveSubstitutions& inst() { return RunState<KZPLiveSubstitutions>(); }

    std::map<int, int> m_mapChangedID; ///< taken off to brought on, in this match

    const std::map<int, int>& ChangedInMatch() const override { return m_mapChangedID; }

    /// The home side's record and players take the edited preset, the pairs change places in its list
    /// and join the match's record, and both sides' engine records are built again. The change runs on
    /// the live manager, so that closing the editor does not cut it short, and one at a time: a second
    /// save starts when the first has finished.
    Routine ApplySquad(std::map<int, int> substitutions) override;

private:
    static Routine ChangeSquad(std::map<int, int> substitutions, RoutineHandle before);

    RoutineHandle m_change; ///< the last change started
};

} // namespace prxm2
