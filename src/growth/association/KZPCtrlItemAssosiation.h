#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "growth/emblem/DownloadTextureEmblem.h"
#include "net/records/AssociationRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// An association found by a search: its picture, name, level, introduction, leader, founding and members.
/// Its row is named by the leader's club ID and its item name is the leader's name.
class KZPCtrlItemAssosiation : public KZPCtrl {
public:
    Ref<DownloadTextureEmblem> m_sprPicture;
    Ref<Label> m_lblName;
    Ref<Label> m_lblLevel;
    Ref<Label> m_lblIntroduce;
    Ref<Label> m_lblLeaderName;
    Ref<Label> m_lblFoundDate;
    Ref<Label> m_lblCount;
    Ref<Button> m_btnContact;

    void SetData(const CAssociationInfo& info);
};

} // namespace prxm2
