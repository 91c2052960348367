#pragma once

#include <array>
#include <functional>

#include "core/Singleton.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

/// Shows one screen at a time. Anyone may request another, and the switch is made in its next frame.
class KZPPanelManager : public Singleton<KZPPanelManager> {
public:
    std::array<Ref<KZPPanel>, Index(eKZPPanel::Count)> m_pnlList;
    eKZPPanel m_eCurPanel = eKZPPanel::Login; ///< the one requested
    eKZPPanel m_ePrevPanel = eKZPPanel::None; ///< the one shown
    bool m_IsEcoMode = false;

    // What it needs of higher floors. The application connects them.
    std::function<bool()> isClubDirty; ///< and clears that flag
    std::function<Routine(int stage)> beginTutorial;
    std::function<void(eTweenCameraworks)> setTweenCamera;

    void SetCurPanel(eKZPPanel panel) { m_eCurPanel = panel; }
    eKZPPanel GetCurPanel() const { return m_eCurPanel; }
    bool IsVaildPanel(eKZPPanel panel) const { return panel == m_eCurPanel; }

    /// The screen, shown or not, or its role (Roles.h); null when none is registered or it is not a T.
    template <typename T = KZPPanel>
    T* GetPanel(eKZPPanel id) const {
        return Index(id) < m_pnlList.size() ? dynamic_cast<T*>(m_pnlList[Index(id)].Get()) : nullptr;
    }

    /// The same, but only while it is shown.
    template <typename T = KZPPanel>
    T* GetEnablePanel(eKZPPanel id) const {
        return GetPanel(id) && GetPanel(id)->IsShown() ? GetPanel<T>(id) : nullptr;
    }

    /// Asks the requested screen and every shown control to refresh.
    void ReserveUpdatePanel() const;

    /// Starts that stage of the tutorial, which outlives a change of screen.
    void OnClickHelp(int stage);

    void OnCreate() override;
    void OnFrame() override;

private:
    void HandleBackKey() const;
    void Switch();
};

} // namespace prxm2
