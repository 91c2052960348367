#pragma once

#include <span>

#include "engine/scene/Scenes.h"
#include "ui/Ids.h"

namespace prxm2 {

template <typename Id>
struct LayoutOf {
    Id id;
    const char* file; ///< under assets/layouts
};

/// The lists in Registry.cpp.
std::span<const char* const> ManagerLayouts();
std::span<const LayoutOf<eKZPPanel>> ScreenLayouts();
std::span<const LayoutOf<eCtrl>> ControlLayouts();

/// Hides the object, names it after its id and enters it in its manager's registry.
void Register(eKZPPanel id, engine::Object& screen);
void Register(eCtrl id, engine::Object& control);

/// Builds the data store, the managers, the screens and the controls, in that order, and connects them.
std::vector<engine::SceneStep> MainSceneSteps();

/// The look editor's scene: the data store, the managers with the live scene, the message box and the toasts,
/// and the editor where the screens would be. None of the game's screens is shown in it.
std::vector<engine::SceneStep> LookEditorSteps();

/// Hands each floor what it needs of those above it, and registers the reply rows. In Wiring.cpp. Everything
/// has been built when it runs, but only the data store has been shown.
void ConnectFloors();

} // namespace prxm2
