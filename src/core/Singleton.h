#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace prxm2 {

/// The base of every manager: one instance for each type, reached through `T::inst()`.
template <typename T>
class Singleton : public Component {
public:
    /// The instance in the loaded scenes. Without one it is made in the active scene, on an object named
    /// after its type.
    static T& inst() {
        Ref<T>& instance = RunState<Cache>().ms_Instance;
        if (!instance)
            instance = World::Find<T>();
        if (!instance) {
            // It is known before it is shown, since its OnCreate may ask for it.
            instance = Scenes::Active().AddChild(std::string(TypeOf<T>().name), false).template Add<T>();
            instance->Show();
        }
        return *instance;
    }

    void OnQuit() override { RunState<Cache>().ms_Instance = nullptr; }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;

private:
    struct Cache {
        Ref<T> ms_Instance;
    };
};

} // namespace prxm2
