#pragma once

#include <vector>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/tWebServerMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The turning icon that covers the wait for the server. It counts the unanswered requests, and has the
/// oldest one sent again when no reply has come for 12 s. Only the server client drives it.
class KZPCtrlLoading : public KZPCtrl {
public:
    Ref<Sprite> m_sprLoading;
    Ref<Label> m_lblContent;
    int m_iDegree = 45;    ///< of one turn step
    float m_fSpeed = 0.1f; ///< seconds between two steps

    /// False for polls and chat, which are silent: they are never counted or shown.
    static bool CheckMessage(eKZPMessage message);

    /// False for the calls that must not run twice, such as a purchase.
    static bool CheckRequestMessage(eKZPMessage message);

    void LoadingOpen(const ServerRequest& request);
    void LoadingClose(const ServerRequest& request);
    void LoadingCloseAll();
    int loadingCnt() const { return static_cast<int>(m_counted.size()); }

    /// Shows the icon with no request behind it: no fading, no text and no time limit.
    void LoadingOpenForce();
    void LoadingCloseForce() { m_bEnableData = false; }

private:
    Routine UpdateLoading();
    Routine LoadingUpdateForce();
    bool TurnIfDue(float& turnTimer);
    void RotateIcon();

    std::vector<ServerRequest> m_counted; ///< oldest first
    float m_fTimeOut = 0;                 ///< how long the oldest has been the oldest
    float m_fRotate = 0;
    bool m_bEnableData = false;
};

} // namespace prxm2
