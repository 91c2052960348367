#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// What lies behind an open popup and keeps touches from the rest of the screen.
enum class eBackground {
    Dimmed,      ///< a tap on it does nothing
    Dismissable, ///< a tap on it is the popup's OnClickExit
};

/// The base of every control: a row, a bar or a popup. Anyone can ask one to refresh, and it does so once, in
/// its next frame.
class KZPCtrl : public Component {
public:
    bool m_bUpdateReserve = false; ///< UpdateControl is due
    bool m_bUpdateCard = false;    ///< OnUpdateCard is due
    std::string m_szItemName;
    int m_category = 0;

    const std::string& GetItemName() const { return m_szItemName; }

    void OnShow() override { m_bUpdateReserve = true; }
    void OnFrame() override;
    virtual void UpdateControl() {}
    virtual void OnUpdateCard() {}
    virtual void SetPopup() {}
    virtual void OnClickExit() { Hide(); }

    /// The back key, when this is the newest popup. Usually it closes without OnClickExit, so clean-up that
    /// must happen belongs in OnHide.
    virtual void OnBackKey() { ClosePopup(); }

    /// Shows it above the other popups, with a modal background.
    void OpenPopup(eBackground background = eBackground::Dimmed);

    /// Hides it and releases that background.
    void ClosePopup();
};

/// A control that opens and closes as popups usually do.
class KZPCtrlPopup : public KZPCtrl {
public:
    void SetPopup() override { OpenPopup(); }
    void OnClickExit() override { ClosePopup(); }
};

} // namespace prxm2
