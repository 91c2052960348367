#pragma once

#include "club/ClubReplies.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlEmblem;
class KZPCtrlList;

/// The user's club: its name, founding, nation, emblem and home kit, the editors of those, and its seven
/// buildings. It asks the server for nothing itself: Home asks for the building list, and each building reply
/// asks again. Until the list comes, or where it lacks rows, the screen shows what it has.
class KZPPanelClub : public KZPPanel, public BuildingDisplay {
public:
    Ref<Label> m_lblClubName, m_lblCreateDay, m_lblNation;
    Ref<Button> m_btnChangeName;
    Ref<KZPCtrlEmblem> m_ctrlMyEmblem;
    Ref<Sprite> m_ctrlMyUniform;
    Ref<KZPCtrlList> m_ctrlViewUpgrade;
    Ref<Object> m_prefUpgrade;
    Ref<Object> m_objWaiting; ///< shown until the first building list

    void OnUpdatePanel() override;
    void UpdateBuilding(bool bSort) override;

    void OnClickChangeClubName();
    void OnClickEmblemEdit();
    void OnClickUniformEdit();
    void OnLanguageChanged();
};

} // namespace prxm2
