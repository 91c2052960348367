#pragma once

#include "core/Singleton.h"
#include "engine/widgets/ProgressBar.h"

namespace prxm2 {

class KZPSceneManager : public Singleton<KZPSceneManager> {
public:
    std::string prevSceneName;

    /// The caller runs it. `bar` may be empty.
    Routine LoadSceneAsync(std::string sceneName, LoadMode mode, Ref<ProgressBar> bar);
};

} // namespace prxm2
