#pragma once

#include <any>
#include <string>
#include <utility>

#include "core/audio/KZPAudioManager.h"
#include "ui/Ids.h"

namespace prxm2 {

/// The base of every screen. It refreshes once in its next frame whenever it is shown or asked to.
class KZPPanel : public Component {
public:
    /// Keeps a screen to one outstanding request.
    struct sMsgComp {
        int state = 0;
        int idx = -1;

        void Request(int id) { *this = {1, id}; }
        void Recevie() { *this = {}; }
        bool IsEnable() const { return state == 0; }
    };

    std::string m_nameKey; ///< of its title, in the category "label"
    eKZPBGM m_BGM = eKZPBGM::NONE;
    eTweenCameraworks m_CamTween = eTweenCameraworks::Init;
    bool m_bInitPanel = false;
    bool m_bUpdatePanel = false; ///< OnUpdatePanel is due
    sMsgComp m_Msg;

    /// True once after each showing, which tells the first refresh from later ones.
    bool bInitPanel() { return std::exchange(m_bInitPanel, false); }

    /// Switch on shown tabs by name: "btnTab1" of every group or of one, or "btnTab{index}" of one.
    static void InitToggle();
    static void InitToggle(int group) { SetToggle(group, 1); }
    static void SetToggle(int group, int index);

    void OnCreate() override { m_Msg = {}; }
    void OnShow() override { m_bInitPanel = m_bUpdatePanel = true; }
    void OnFrame() override;
    virtual void OnUpdatePanel() {}

    /// A reply record for this screen, as a shared pointer.
    virtual void OnReceiveData(const std::any& /*data*/) {}
};

} // namespace prxm2
