/*
 * Sets up the managers, the shared controls and a blank Login screen, so that a test can add
 * screens and popups from XML and move between them. Whatever is added is loaded into the active
 * scene, moved under its manager and registered under its id, by which the managers then find it.
 */
#pragma once

#include "app/MainScene.h"
#include "tests/support/CoreTest.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {

/// A test with the frameworks and the controls of `ui`, and a blank Login screen. It adds its own screens and
/// popups.
class UiTest : public CoreTest {
protected:
    UiTest() {
        // Comes first, as the control layouts are loaded under the object of the control manager.
        Layouts::Load("ui/managers.xml", Scenes::Active());
        for (const auto& [id, file] : ControlLayouts()) {
            // Layouts from other folders are left out; a test that needs one adds it itself.
            if (std::string_view(file).starts_with("ui/"))
                Register(id, Layouts::Load(file, Controls().GetObject()));
        }
        AddScreen(eKZPPanel::Login);
        Frames();
    }

    static KZPCtrlManager& Controls() { return KZPCtrlManager::inst(); }
    static KZPPanelManager& Screens() { return KZPPanelManager::inst(); }

    Object& AddScreen(eKZPPanel id, std::string_view xml = R"(<Panel component="KZPPanel"/>)") {
        return Adopt(Load(xml), Screens(), id);
    }

    Object& AddControl(eCtrl id, std::string_view xml) { return Adopt(Load(xml), Controls(), id); }

    void GoTo(eKZPPanel screen) {
        // Goes through the manager, as the game does, rather than setting the current panel
        // directly.
        Screens().SetCurPanel(screen);
        Frames(2);
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }

private:
    static Object& Adopt(Object& object, const Component& manager, auto id) {
        // Load has put the object into the scene itself, so it is moved under its manager here.
        object.SetParent(manager.GetObject());
        Register(id, object);
        return object;
    }
};

} // namespace prxm2
