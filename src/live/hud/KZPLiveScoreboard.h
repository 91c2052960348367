#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

/// Both clubs, the score and the clock. Each array holds the user's club first, shown on the left, then the
/// opponent; an empty array leaves that item out.
class KZPLiveScoreboard : public KZPCtrl {
public:
    std::vector<Ref<KZPCtrlEmblem>> m_ctrlEmblem;
    std::vector<Ref<Label>> m_lblName;
    std::vector<Ref<Label>> m_lblNation;
    std::vector<Ref<Label>> m_lblScore;
    std::vector<Ref<Sprite>> m_sprTeamColor;
    Ref<Label> m_lblTime; ///< optional

    /// Shows it with the clubs of the current match and that moment of it.
    void SetScoreboard(const sGameState& state);
    void SetVisible(bool visible) { Show(visible); }

    /// The colour of each side's bar: the user's falls back to the emblem's default, the opponent's is taken
    /// as stored.
    static Color HomeColor(std::span<const std::string> emblem);
    static Color AwayColor(const std::string& stored);

private:
    /// The emblem codes each side shows now. An emblem set again is cloned afresh, far too dear for every
    /// frame, so it is set only when its code changes.
    std::array<std::optional<std::array<std::string, 4>>, 2> m_shownEmblem;
};

} // namespace prxm2
