#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/emblem/KZPCtrlEmblem.h"

namespace prxm2 {

class KZPLivePlayer;

/// Who a goal or an assist belongs to, as he was at that moment. A squad change during play hands his live
/// player to another card, so an entry keeps these rather than the live player.
struct sScorer {
    int m_iPlayerID = 0;
    int m_iLicence = 0;
    int m_iTeam = 0; ///< 0 home, 1 away
    std::string m_szName;

    static sScorer Of(const KZPLivePlayer& player);
};

/// The banner of a scorer or of the player who set him up. It hides itself after a while, unless it is
/// static, as in the result's list of scorers.
class KZPCtrlGoalPlayer : public KZPCtrl {
public:
    static constexpr float kDisplayTime = 3.8f;

    Ref<KZPCtrlEmblem> m_ctrlEmblem; ///< optional
    Ref<Label> m_lblName;
    Ref<Label> m_lblTime;
    Ref<Label> m_lblDesc1;
    Ref<Sprite> m_sprPicture; ///< optional
    bool m_isStataic = false;
    float m_displayTime = 0;

    /// Fills and shows it. `count` is his goals, or assists, in this match with this one.
    void SetGoalPlayer(bool isGoaler, const sScorer& player, int min, int count);

    void OnFrame() override;
};

} // namespace prxm2
