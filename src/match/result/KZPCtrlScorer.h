#pragma once

#include <span>

#include "live/screen/KZPPanelLive.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The goals and assists of the match in the order in which they came, each with the count that the player
/// had reached then.
class KZPCtrlScorer : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_prefGoal;   ///< a KZPCtrlGoalPlayer
    Ref<Object> m_prefAssist; ///< a KZPCtrlGoalPlayer

    /// The entries of the live screen's list of the match.
    void SetScorer(std::span<const KZPScorerSave> scorers);
};

} // namespace prxm2
