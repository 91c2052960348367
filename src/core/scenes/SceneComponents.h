#pragma once

#include "core/Prelude.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace prxm2 {

/// Keeps a template out of sight. Its copies are left alone, but a template inside a copy stays one.
class KZPPrefab : public Component {
public:
    KZPPrefab() = default;
    KZPPrefab(const KZPPrefab& original);

    void OnCreate() override { Show(m_isCopy); }

private:
    bool m_isCopy = false;
};

/// A page that loads "SceneGame" and shows how far that is.
class EnterLoadPage : public Component {
public:
    Ref<ProgressBar> Script; ///< fills once a second
    Ref<ProgressBar> ScriptPercent;
    Ref<Label> textScript;
    bool IsLoadGame = false;
    float fTime = 0;

    Routine StartLoad(std::string strSceneName);

    void OnStart() override { StartRoutine(StartLoad("SceneGame"), "StartLoad"); }
    void OnFrame() override;
};

/// Lets a button load a scene.
class LevelLoader : public Component {
public:
    void LoadLevel(const std::string& levelName);
};

class KZPScreenShot : public Component {};

} // namespace prxm2
