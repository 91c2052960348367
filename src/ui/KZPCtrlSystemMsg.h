#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Shows one short text at a time and fades it out. Texts that come meanwhile wait their turn.
class Toast : public KZPCtrl {
public:
    Ref<Label> m_lblMessage;
    Ref<Object> m_MyPanel;
    float delay = 0; ///< how long it stays beyond the usual second

    void OnCreate() override { m_MyPanel->look.alpha = 0; }
    void OnFrame() override;
    void OnHide() override { m_waiting = 0; }

protected:
    /// Ends when it is the caller's turn, with the fade started anew.
    Routine WaitForTurn();

private:
    float m_fUpdateTime = -1;
    bool m_bUpdateMsg = false;
    float waitCount = 0; ///< how long a text waits before it may replace the shown one
    int m_waiting = 0;
};

class KZPCtrlSystemMsg : public Toast {
public:
    bool isNotice = false; ///< its texts are in the chat already

    void ActiveMessage(const std::string& text);

private:
    Routine BeginActiveMessage(std::string text);
};

/// A toast with the icon of an item that was obtained.
class KZPCtrlSystemObtained : public Toast {
public:
    Ref<Sprite> m_sprIcon;

    void ActiveMessage(int itemID, const std::string& text);

private:
    Routine BeginActiveMessage(int itemID, std::string text);
};

} // namespace prxm2
