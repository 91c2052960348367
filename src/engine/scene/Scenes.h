#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Builds one piece of a scene under its root, which stays hidden until the whole scene stands.
using SceneStep = std::function<void(Object& root)>;

enum class LoadMode {
    Single, ///< replaces every loaded scene
    Additive,
};

struct SceneLoad {
    float progress = 0; ///< reaches 0.9 when built, and 1 when shown
    bool isDone = false;
};

/// The scenes that can be loaded, and those that are. A loaded scene is an object named after it.
class Scenes {
public:
    Scenes();

    static void Define(std::string name, std::vector<SceneStep> steps);
    static bool IsDefined(std::string_view name);

    /// Builds the scene over the next few frames. Both loads throw DataError for an unknown name.
    static std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name,
                                                      LoadMode mode = LoadMode::Single);

    /// Builds and shows the scene before returning.
    static void Load(const std::string& name, LoadMode mode = LoadMode::Single);

    /// The scene last loaded singly, where new objects belong. Before the first it is Persistent().
    static Object& Active();

    /// The root of a loaded scene, or null.
    static Object* Find(std::string_view name);

    /// Holds the objects that survive every load. It steps before the scenes and is drawn below them.
    static Object& Persistent();

    /// Moves the objects of one scene into another, and drops the emptied one.
    static void Merge(Object& from, Object& into);

private:
    friend class Engine;

    struct Job {
        std::vector<SceneStep> steps;
        LoadMode mode;
        Ref<Object> root;
        size_t nextStep = 0;
        std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    };

    Job Begin(const std::string& name, LoadMode mode) const;
    static void Build(Job& job, size_t stepCount);
    void Finish(const Job& job);
    void Advance();

    StringMap<std::vector<SceneStep>> m_definitions;
    std::deque<Job> m_jobs;
    std::vector<Ref<Object>> m_loaded;
    Ref<Object> m_persistent;
    Ref<Object> m_active;
};

} // namespace engine
