#pragma once

#include "core/tables/MatchRows.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One choice of a season reward table's list: a league, or a group of the infinity map. The row is a radio
/// option of its list; a tap selects it and sends "OnClickTitle" with its place in the list to the popup. The
/// user's own league or group is written in gold.
class KZPCtrlItemLeagueList : public KZPCtrl {
public:
    Ref<Sprite> m_sprLeagueIcon; ///< optional

    /// `checkRoot` is the list (or slot board) whose grid holds the radio group; `count` the row's place in
    /// it.
    void SetData(const sDataNimbraLeague& data, Object* panelRoot, KZPCtrl* checkRoot, int count,
                 bool bIsMyNimbraLeague);

    /// An infinity group's row: it is named after the group and has no league badge.
    void SetData_Infinity(const sDataInfinityReward& data, Object* panelRoot, KZPCtrl* checkRoot, int count,
                          bool bIsMyArea);

private:
    void Bind(Object* panelRoot, KZPCtrl* checkRoot, int count);
    void SetTitle(const std::string& name, bool mine);
};

} // namespace prxm2
