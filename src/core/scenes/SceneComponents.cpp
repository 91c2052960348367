/*
 * Holds small scene helpers: hidden templates, a loading page and a button's scene change. On the
 * page one bar follows the load while the other just sweeps.
 */
#include "core/scenes/SceneComponents.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace prxm2 {

KZPPrefab::KZPPrefab(const KZPPrefab& original) : Component(original) {
    // Copying a handle remaps it when its target is being cloned too, which the parent of a clone's root is
    // not.
    const Ref<Object> parent = original.GetObject().Parent();
    // An unchanged handle means the parent is not being cloned, so this is the clone's root and is
    // shown. Copies of a copy inherit the flag.
    m_isCopy = original.m_isCopy || Ref<Object>(parent) == parent;
}

Routine EnterLoadPage::StartLoad(std::string strSceneName) {
    // The flag is never cleared here, so a second call ends without loading again.
    if (std::exchange(IsLoadGame, true))
        co_return;
    const std::shared_ptr<const SceneLoad> async = Scenes::LoadAsync(strSceneName);
    while (!async->isDone) {
        // Progress of 0.256 is shown as 26, while the bar takes the fraction.
        textScript->SetText(std::to_string(std::lrint(async->progress * 100)));
        ScriptPercent->SetValue(async->progress);
        co_await NextFrame();
    }
}

void EnterLoadPage::OnFrame() {
    fTime += Time::Delta();
    if (fTime >= 1)
        fTime = 0;
    Script->SetValue(fTime);
}

void LevelLoader::LoadLevel(const std::string& levelName) {
    Scenes::Load(levelName);
}

ENGINE_COMPONENT(KZPPrefab, Component) {}

ENGINE_COMPONENT(EnterLoadPage, Component) {
    ENGINE_FIELDS(Script, ScriptPercent, textScript);
}

ENGINE_COMPONENT(LevelLoader, Component) {
    ENGINE_HANDLERS(LoadLevel);
}

ENGINE_COMPONENT(KZPScreenShot, Component) {}

} // namespace prxm2
