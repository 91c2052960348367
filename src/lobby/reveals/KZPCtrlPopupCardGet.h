#pragma once

#include <array>
#include <memory>

#include "engine/widgets/Sprite.h"
#include "lobby/reveals/KZPCtrlReveal.h"
#include "net/records/PlayerRecords.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlList;
class KZPCtrlPreviewPlayer;

/// The reveal of the player cards that the club has just obtained, from the shop or the mailbox
/// (eCtrl::PopupCardGet): a card spins in, the best of them lands in 3D with the flash of its grade, and the
/// others follow in a list. Its layout is lobby/reveals/card_get.xml.
class KZPCtrlPopupCardGet : public KZPCtrlReveal {
public:
    static constexpr int kGrades = 5; ///< D to S
    static constexpr int kFirstCardMission = 100001;

    Ref<Label> m_lblTitle;
    Ref<Sprite> m_sprCardRotate;
    std::array<Ref<KZPEffectUI>, kGrades> effectGrade; ///< by grade - 1; one may be missing
    Ref<Object> m_trmTopHolder;
    Ref<KZPCtrlCard> m_ctrlTopCard;
    Ref<KZPCtrlList> m_ctrlView;
    Ref<KZPCtrlPreviewPlayer> m_ctrlPreview;

    std::shared_ptr<CPlayerList> m_plyerlist;
    bool exchange = false;
    int mLicence = 0;

    /// Does nothing for an empty list. `bExchange`: the cards came from an exchange. A reveal that is still
    /// running gives way to the new one.
    void SetPopup(std::shared_ptr<CPlayerList> plyaerlist, bool bExchange);
    void OnClickCard(int index);
    void OnClickExit() override;

    /// The first card with the strictly highest main stat.
    static int TopIndex(const std::vector<int>& mainStats);

private:
    Routine BeginEffectScene();
    void AddRows();
    void ShowTopCard(int index);
    void Boast(const CPlayer& player) const;
    void ShowRow(int index);
    void EndEffects() override;
    int m_iTopIndex = 0;
};

} // namespace prxm2
