#include "core/scenes/KZPSceneManager.h"

#include "core/Utils.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

Routine KZPSceneManager::LoadSceneAsync(std::string sceneName, LoadMode mode, Ref<ProgressBar> bar) {
    // A single load destroys this manager with its scene, so nothing below the wait uses a member.
    const Ref<Object> previous = Scenes::Active();
    prevSceneName = previous->Name();
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(sceneName, mode);
    while (!load->isDone) {
        if (bar)
            bar->SetValue(load->progress + 0.05f);
        co_await NextFrame();
    }
    const Ref<Object> loaded = Scenes::Find(sceneName);
    Utils::Log("KZPSceneManager", std::to_string(previous ? previous->ChildCount() : 0));
    Utils::Log("KZPSceneManager", std::to_string(loaded->ChildCount()));
    if (previous && previous != Scenes::Persistent())
        Scenes::Merge(*previous, *loaded);
}

ENGINE_COMPONENT(KZPSceneManager, Component) {}

} // namespace prxm2
