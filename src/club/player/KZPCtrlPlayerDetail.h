#pragma once

#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPAbilityGraph;
class KZPCtrlCard;
class KZPCtrlPlayerInfo;
class PlayerPreview;

/// The first page of the player popup: the profile with its sub-pages, the abilities, the radar and the 3D
/// preview. Every part is optional, so other screens can show a player of another club with it.
class KZPCtrlPlayerDetail : public KZPCtrl {
public:
    Ref<Object> m_ctrlPreview; ///< where the 3D model stands, found as a PlayerPreview on it
    Ref<KZPCtrlPlayerInfo> m_ctrlProfile;
    Ref<KZPCtrlCard> m_ctrlDetailCard;
    Ref<KZPAbilityGraph> m_ctrlAbilityGraph;

    /// Shows the page for the user's player behind that card.
    void SetDetailData(const KZPCtrlCard& ctrlPlayer);

    /// Fills it for any player, without showing it.
    void SetDetailData(const CPlayer& player);

    PlayerPreview* Preview() const; ///< null until the 3D preview is there

private:
    void Fill(const CPlayer& player, int backNumber);
};

} // namespace prxm2
