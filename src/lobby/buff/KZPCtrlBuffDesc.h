#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/ClubRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Building n of the association has the buff id `kAssociationBuffs + n`.
constexpr int kAssociationBuffs = 10000;

/// The tooltip of a buff. Each set-up shows it anew for three seconds, after a delay; `parent`, if there is
/// one, then gets the message "OnArrangeList".
class KZPCtrlBuffDesc : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblDesc; ///< optional

    /// `index` is the club's field that holds the item's cool-down.
    void SetUsingItem(eKZPMSGClubInfo index, const std::string& szDecs, float delayTime, Object* parent);
    void SetFixedStats(Object* parent);
    void SetEventBuff(int index, const std::string& szDecs, float delayTime, Object* parent);
    void SetAssosiationBuff(int index, const std::string& szDecs, int iBuffLevel, float deleTime,
                            Object* parent);
    void SetNewPlayerData(Object* parent);

private:
    void Describe(const std::string& text) const;
    void Present(const std::string& sprite, const std::string& title, float delay, Object* parent);
    Routine StartVisible(float delay, Ref<Object> parent);
};

} // namespace prxm2
