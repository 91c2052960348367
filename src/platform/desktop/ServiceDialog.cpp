/*
 * Puts a dialog into the active scene and brings its ways of closing together. Accept, exit and
 * Escape all destroy the object, and the answer is given from OnHide.
 */
#include "platform/desktop/ServiceDialog.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/xml/Layouts.h"

namespace prxm2 {

ServiceDialog& ServiceDialog::Open(const std::string& layout, Answer answer) {
    auto& dialog = Layouts::Load(layout, Scenes::Active()).Require<ServiceDialog>();
    dialog.m_answer = std::move(answer);
    Input::Focus(&dialog.GetObject());
    return dialog;
}

void ServiceDialog::OnClickAccept() {
    // Must be set before the object goes, since OnHide passes it on.
    m_accepted = true;
    OnClickExit();
}

void ServiceDialog::OnClickExit() {
    GetObject().DestroyNow();
}

// A press moves the focus, and the back key would then reach the screen below.
void ServiceDialog::OnFrame() {
    Input::Focus(&GetObject());
}

bool ServiceDialog::OnKey(const KeyEvent& event) {
    if (event.key != Key::Escape)
        return false;
    OnClickExit();
    return true;
}

void ServiceDialog::OnHide() {
    // Taken out before the call, so a second hide, even one caused by the answer itself, finds
    // nothing to call. OnQuit empties it for the same reason.
    if (const Answer answer = std::exchange(m_answer, {}))
        answer(m_accepted);
}

ENGINE_COMPONENT(ServiceDialog, Component) {
    ENGINE_HANDLERS(OnClickAccept, OnClickExit);
}

} // namespace prxm2
