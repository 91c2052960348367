#pragma once

#include "core/tables/MatchRows.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One stage of the arcade ladder: its number, its opponent's formation and how far its missions have got.
/// The row's button sends the stage number.
class KZPCtrlItemMatchArcade : public KZPCtrl {
public:
    static constexpr int kMissions = 5;

    Ref<Label> m_lblNumber;
    Ref<Label> m_lblFormation;
    Ref<Object> m_btnProgress; ///< with the children "lblTitle" and "sprGage"

    /// `missionProgress` counts the missions met, 0 to 5. The event ladder would pass `isEvent`; this one
    /// never does.
    void SetArcadeData(const sDataArcade& data, int missionProgress, bool isEvent);
};

} // namespace prxm2
