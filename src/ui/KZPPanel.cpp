/*
 * Runs a screen's refresh when it is due, and switches on shown tabs by name. The flag is cleared
 * before OnUpdatePanel is called, so a refresh that asks for another gets it in the next frame.
 */
#include "ui/KZPPanel.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"

namespace prxm2 {

void KZPPanel::OnFrame() {
    if (std::exchange(m_bUpdatePanel, false))
        OnUpdatePanel();
}

void KZPPanel::InitToggle() {
    for (Toggle* toggle : Toggle::AllShown()) {
        if (toggle->Name() == "btnTab1")
            toggle->SetValue(true);
    }
}

void KZPPanel::SetToggle(int group, int index) {
    for (Toggle* toggle : Toggle::AllShown()) {
        if (toggle->group == group && toggle->Name() == Format("btnTab{0}", index))
            toggle->SetValue(true);
    }
}

ENGINE_COMPONENT(KZPPanel, Component) {
    ENGINE_FIELDS(m_nameKey, m_BGM, m_CamTween);
}

} // namespace prxm2
