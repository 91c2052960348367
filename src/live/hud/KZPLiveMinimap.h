#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

/// The pitch seen from above, with a dot for each of the 36 live players and one for the ball. The live
/// players and the ball feed it each fixed step; while it is hidden they move nothing.
class KZPLiveMinimap : public Component {
public:
    static constexpr int kPlayers = 36;
    static constexpr int kPerSide = 18;
    static constexpr int kStarters = 11;

    Ref<Sprite> m_sprPlayerPlayer; ///< the dot template, hidden
    Ref<Object> m_sprBallPref;
    float m_scaler = 3; ///< canvas units a metre, once multiplied by its own horizontal scale
    std::vector<Ref<Sprite>> m_listPlayer; ///< by player index
    Ref<Object> mInstanceRoot;
    std::array<Color, 2> m_lineColor{kBlack, kBlack}; ///< the outline of each side's dots: home, away
    std::array<Color, 2> m_centerColor{};

    /// Where the engine's pitch position (x, y, z) lies on the map, from its centre.
    Vec2 ToMap(float x, float z) const { return {-x * m_scaler, -z * m_scaler}; }

    void InitMinimap();
    void SetPlayerPos(int index, float x, float y, float z);
    void SetBallPos(float x, float y, float z);
    void SetLineColor(int index, Color color);
    void SetCenterColor(int index, Color color);
    void SetVisible(bool visible) { Show(visible); }

    /// The live match's map, or null when the live scene has none.
    static KZPLiveMinimap* OfLiveScene();

    void OnCreate() override;

private:
    Sprite* Dot(int index) const;
};

} // namespace prxm2
