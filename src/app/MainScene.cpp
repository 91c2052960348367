#include "app/MainScene.h"

#include "engine/xml/Layouts.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

/// Loads a screen or control hidden, under its manager. Its object is named after its id.
template <typename Part, typename Id>
Part& Load(const LayoutOf<Id>& layout, const Component& manager) {
    Object& object = Layouts::Load(layout.file, manager.GetObject());
    object.SetName(std::string(EnumName(layout.id)));
    object.Hide();
    return object.Require<Part>();
}

} // namespace

std::vector<SceneStep> MainSceneSteps() {
    std::vector<SceneStep> steps{[](Object&) { Layouts::Load("core/data.xml", Scenes::Persistent()); }};
    for (const char* file : ManagerLayouts())
        steps.push_back([file](Object& root) { Layouts::Load(file, root); });
    for (const auto& screen : ScreenLayouts()) {
        steps.push_back([screen](Object&) {
            KZPPanelManager& screens = KZPPanelManager::inst();
            screens.m_pnlList[Index(screen.id)] = Load<KZPPanel>(screen, screens);
        });
    }
    for (const auto& control : ControlLayouts()) {
        steps.push_back([control](Object&) {
            KZPCtrlManager& controls = KZPCtrlManager::inst();
            controls.m_ctrlList[Index(control.id)] = Load<KZPCtrl>(control, controls);
        });
    }
    steps.push_back([](Object&) { ConnectFloors(); });
    return steps;
}

} // namespace prxm2
