#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/records/AssociationRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// A member of the association: club, nation, level, introduction, role, contribution and when it was last
/// seen. Its row is named by the club's ID and its item name is the club's name.
class KZPCtrlItemAssosiationMember : public KZPCtrl {
public:
    Ref<Label> m_lblName;
    Ref<Label> m_lblNation;
    Ref<Label> m_lblLevel;
    Ref<Label> m_lblIntroduce;
    Ref<Label> m_lblState;
    Ref<Label> m_lblContribution;
    Ref<Label> m_lblConnect; ///< optional
    Ref<Button> m_btnDetail;

    int m_iClubID = 0;

    void SetData(const CAssociationMember& member);
};

} // namespace prxm2
