#pragma once

#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPAbilityGraph;
class KZPCtrlCard;
class KZPCtrlPlayerInfo;
class EngraveSlots;
class PlayerPreview;
class TrainingSlots;

/// The first page of the player popup: the profile with its sub-pages, the abilities, the radar, the training
/// and engrave slots and the 3D preview. Every part is optional, so other screens can show a player of
/// another club with it.
class KZPCtrlPlayerDetail : public KZPCtrl {
public:
    Ref<Object> m_ctrlPreview; ///< where the 3D model stands, found as a PlayerPreview on it
    Ref<KZPCtrlPlayerInfo> m_ctrlProfile;
    Ref<Object> m_ctrlTraining; ///< found as TrainingSlots on it
    Ref<Object> m_ctrlEngrave;  ///< found as EngraveSlots on it
    Ref<KZPCtrlCard> m_ctrlDetailCard;
    Ref<KZPAbilityGraph> m_ctrlAbilityGraph;

    /// Shows the page for the user's player behind that card.
    void SetDetailData(const KZPCtrlCard& ctrlPlayer);

    /// Fills it for any player, without showing it.
    void SetDetailData(const CPlayer& player);

    PlayerPreview* Preview() const; ///< null until the 3D preview is there

private:
    void Fill(const CPlayer& player, int backNumber, bool isLineup);
};

} // namespace prxm2
