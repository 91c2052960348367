#pragma once

#include "club/SquadEnums.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One of the nine roles on the squad editor's Set pieces tab, with its holder. Its object is named after
/// the role, and its toggle marks the role that is being given.
class KZPCtrlItemSetpiece : public KZPCtrl {
public:
    Ref<Label> m_lblName;
    Ref<Button> m_btnDelete;
    int playerID = 0; ///< 0 while the role is left to the match

    void SetData(int index, const CPlayer& player);
    void Clear();

    bool IsOn() const;
    void TurnOff() const;
};

/// Whether a footballer of that position may hold that role.
bool CanHoldRole(eKZPRolePos role, eKZPPosition position);

} // namespace prxm2
