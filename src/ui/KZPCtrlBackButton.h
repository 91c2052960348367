#pragma once

#include <vector>

#include "engine/widgets/Label.h"
#include "ui/Ids.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The top bar's arrow and title, and the history of screens that the arrow goes back through.
class KZPCtrlBackButton : public KZPCtrl {
public:
    Ref<Object> m_btnBack;
    Ref<Object> m_rootTitle;
    Ref<Label> m_lblTitle;

    std::vector<eKZPPanel> m_listHistory{eKZPPanel::Home}; ///< the next target last
    eKZPPanel m_eOldPanel = eKZPPanel::None;
    bool m_bActive = true;      ///< the shown screen can be left by going back
    bool m_bPushHistory = true; ///< the next switch remembers the screen that it leaves

    void UpdateBackButton(eKZPPanel screen);
    void UpdateTitle();
    void Back();

    /// On Home it asks whether to quit.
    void OnClickBack();
    void OnPopupOK(int handle);
};

} // namespace prxm2
