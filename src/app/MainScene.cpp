/*
 * Turns the layout lists into ordered steps that build a scene, one list for the game and one for
 * the look editor. A step loads its layout only when it is run, and a screen or control is then
 * entered in its manager's list at the index of its id. The managers' layouts come first, because
 * the screens and controls are loaded under the manager objects.
 */
#include "app/MainScene.h"

#include "engine/xml/Layouts.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

template <typename Part>
Part& Prepare(Object& object, std::string_view name) {
    object.SetName(std::string(name));
    object.Hide();
    return object.Require<Part>();
}

/// Loads a screen or control under its manager.
template <typename Manager, typename Id>
SceneStep StepFor(LayoutOf<Id> layout) {
    // The manager is looked up when the step runs and not when the list is built, since an earlier
    // step of the same list has to load it first.
    return
        [layout](Object&) { Register(layout.id, Layouts::Load(layout.file, Manager::inst().GetObject())); };
}

} // namespace

void Register(eKZPPanel id, Object& screen) {
    KZPPanelManager::inst().m_pnlList[Index(id)] = Prepare<KZPPanel>(screen, EnumName(id));
}

void Register(eCtrl id, Object& control) {
    KZPCtrlManager::inst().m_ctrlList[Index(id)] = Prepare<KZPCtrl>(control, EnumName(id));
}

std::vector<SceneStep> MainSceneSteps() {
    std::vector<SceneStep> steps{[](Object&) { Layouts::Load("core/data.xml", Scenes::Persistent()); }};
    for (const char* file : ManagerLayouts())
        steps.push_back([file](Object& root) { Layouts::Load(file, root); });
    for (const auto& screen : ScreenLayouts())
        steps.push_back(StepFor<KZPPanelManager>(screen));
    for (const auto& control : ControlLayouts())
        steps.push_back(StepFor<KZPCtrlManager>(control));
    steps.push_back([](Object&) { ConnectFloors(); });
    return steps;
}

std::vector<SceneStep> LookEditorSteps() {
    std::vector<SceneStep> steps{[](Object&) { Layouts::Load("core/data.xml", Scenes::Persistent()); }};
    for (const char* file : ManagerLayouts())
        steps.push_back([file](Object& root) { Layouts::Load(file, root); });
    for (const auto& control : ControlLayouts()) {
        // The prefix keeps the top bar, the tooltip, the message box and the three toasts;
        // "lobby/chat/chat_bar.xml", for one, is left out.
        if (std::string_view(control.file).starts_with("ui/"))
            steps.push_back(StepFor<KZPCtrlManager>(control));
    }
    // The editor has no eKZPPanel id, so it is loaded without being registered, renamed or hidden.
    steps.push_back([](Object&) {
        Layouts::Load("live/tool/tool_customizing.xml", KZPPanelManager::inst().GetObject());
    });
    return steps;
}

} // namespace prxm2
