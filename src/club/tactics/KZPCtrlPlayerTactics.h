#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlTacticsButton;

/// The Tactics page of the player popup: one outfield player's personal instructions to the match engine, 18
/// digits that two range sliders, the drawn range and eight step selectors show. Edits stay on the page until
/// they are saved, and showing a player again drops them.
///
/// Digits 0 and 10 (attack and defence line height) follow the vertical slider, 1 and 11 (width) the width
/// slider, and eight more the selectors; the others are written back as they were read.
class KZPCtrlPlayerTactics : public KZPCtrl {
public:
    static constexpr int kDigits = 18;
    static constexpr std::string_view kDefaultTactics = "332522345233121321";

    int m_playerID = 0;
    std::string szTactics;
    std::array<int, kDigits> arrayTactics{};

    std::array<Ref<KZPCtrlTacticsButton>, 2> m_sliderRange; ///< width, then vertical position
    std::array<Ref<KZPCtrlTacticsButton>, 8> m_ctrlTacticsButtons;
    Ref<Sprite> m_sprRange;
    Ref<Sprite> m_sprCenter;

    /// 18 decimal digits. Anything else is shown and saved as the default.
    static bool IsValidTactics(std::string_view tactics);

    void SetTacticsTarget(int playerID);
    void OnUpdatePrivateTactics();

    /// The reset button: the default digits, and every slider and selector at its middle or usual step.
    void OnClickPrivateTacticsInit();

    /// The save button. During a live match the home side's copy of the card changes too.
    void OnClickPrivateTacticsSave();

    // From the sliders, the range drawing and the selectors.
    void OnDrawRange1(int index);
    void OnDrawRange2(int index);
    void OnDragRange(Vec2 delta);
    void OnChangeDribble(int index) { arrayTactics[2] = index; }
    void OnChangeOverlapping(int index) { arrayTactics[9] = index; }
    void OnChangeThroughPass(int index) { arrayTactics[4] = index; }
    void OnChangeTackle(int index) { arrayTactics[16] = index; }
    void OnChangePass(int index) { arrayTactics[8] = index; }
    void OnChangeCross(int index) { arrayTactics[5] = index; }
    void OnChangePressRange(int index) { arrayTactics[15] = index; }
    void OnChangeOffsideTrap(int index) { arrayTactics[17] = index; }

private:
    void ReadDigits(std::string_view tactics);
};

} // namespace prxm2
