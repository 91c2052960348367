#pragma once

#include "core/tables/MatchRows.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// What a stage or a level of a mode pays: the average SP as "{0} (AVG)", and one icon for each item that the
/// reward row offers, in the game's display order. The icons are rows of `view` named by their display index,
/// made from `pattern` (a KZPCtrlItemIcon) the first time; the items that the row does not offer are hidden.
/// An icon's count is its base count plus `level` times its rise per level, and it plays its rise when the
/// count grows. An icon may show its count in a child label "lblCount".
void DrawRewardPreview(const sDataMatchReward& reward, int level, Label& baseReward, KZPCtrlList& view,
                       const Object& pattern);

} // namespace prxm2
