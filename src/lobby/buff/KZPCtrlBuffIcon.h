#pragma once

#include "lobby/buff/KZPCtrlBuffDesc.h"

namespace prxm2 {

/// The icon of a running effect. It hides when the effect ends, and a tap tells how long that will be.
class KZPCtrlBuffIcon : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<KZPCtrlBuffDesc> m_popupBuffDesc; ///< both optional
    Ref<KZPCtrlBuffDesc> m_popupFixedStatsDesc;

    void SetUsingItemData(eKZPMSGClubInfo itemCoolType);
    void SetEventBuffData(const CBuffEventInfo& buff);
    void SetAssosiationBuffData(int iBuffID, int level, int adjustTime);
    void SetFixedStats();

    void OnClickBuffInfo();

    void OnFrame() override;

private:
    enum class eType { FixedStats = -1, Item, Buff };

    void Start(eType type, int buffType, const std::string& sprite, double endTime);
    std::string Description() const;

    eType m_type = eType::Item;
    int m_iBuffType = 0; ///< of an item, the club's field with its cool-down; otherwise the buff's id
    int m_iBuffLevel = 0;
    double m_fRemainTime = 0; ///< when the effect ends
};

} // namespace prxm2
