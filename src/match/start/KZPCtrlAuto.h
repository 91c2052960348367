#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "ui/Ids.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Auto play: one flag for the whole run, and the indicator that shows while it is on (eCtrl::PopupAuto).
/// On the two mode screens that replay matches the indicator is full, elsewhere compact.
class KZPCtrlAuto : public KZPCtrl {
public:
    static inline bool m_bAutoMatch = false;

    std::array<Ref<Object>, 2> m_objMode; ///< 0 compact, 1 full
    std::array<Ref<Object>, 2> m_objChip; ///< the compact view over a match, and over the menus
    Ref<Label> m_lblCount;
    Ref<Label> m_lblDesc;

    static bool IsAutoEnable() { return m_bAutoMatch; }
    /// Through the registered indicator when there is one, so that it shows or hides with the flag.
    static void SetAutoEnable(bool bEnable);

    void AutoEnable(bool bEnable);
    void OnClickAutoOff() { SetAutoEnable(false); }

    void OnHide() override;

private:
    /// The views change only when the screen does.
    Routine OnUpdateAuto();
    void ShowViewFor(eKZPPanel screen);
    /// The compact view keeps clear of the live scoreboard over a match and of the currencies elsewhere.
    void PlaceChip(eKZPPanel screen);
};

} // namespace prxm2
