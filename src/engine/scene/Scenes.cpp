/*
 * Keeps scenes by name as lists of build steps and loads them, either at once or spread over calls
 * of Advance. Both ways go through Begin, Build and Finish, so a scene's root stays inactive until
 * Finish shows it. Queued loads are built one at a time in the order requested, and Load does not
 * wait for them.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Counted in frames, not in time, so that a load takes the same course on every machine.
constexpr size_t kLoadFrames = 8;
constexpr float kProgressWhenBuilt = 0.9f;

} // namespace

Scenes::Scenes() : m_persistent(World::Root().AddChild()) {
    m_persistent->SetSiblingIndex(0);
}

void Scenes::Define(std::string name, std::vector<SceneStep> steps) {
    RunState<Scenes>().m_definitions[std::move(name)] = std::move(steps);
}

bool Scenes::IsDefined(std::string_view name) {
    return RunState<Scenes>().m_definitions.contains(name);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    Scenes& scenes = RunState<Scenes>();
    return scenes.m_jobs.emplace_back(scenes.Begin(name, mode)).load;
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    Scenes& scenes = RunState<Scenes>();
    Job job = scenes.Begin(name, mode);
    Build(job, job.steps.size());
    scenes.Finish(job);
}

Object& Scenes::Active() {
    const Ref<Object>& active = RunState<Scenes>().m_active;
    return active ? *active : Persistent();
}

Object* Scenes::Find(std::string_view name) {
    for (const Ref<Object>& scene : RunState<Scenes>().m_loaded) {
        if (scene && scene->Name() == name)
            return scene.Get();
    }
    return nullptr;
}

Object& Scenes::Persistent() {
    return *RunState<Scenes>().m_persistent;
}

void Scenes::Merge(Object& from, Object& into) {
    if (&from == &into)
        return;
    // Handed over before the old scene is destroyed, or Active() would fall back to Persistent().
    if (&Active() == &from)
        RunState<Scenes>().m_active = into;
    for (Object* child : from.Children())
        child->SetParent(into);
    from.DestroyNow();
}

Scenes::Job Scenes::Begin(const std::string& name, LoadMode mode) const {
    const auto definition = m_definitions.find(name);
    if (definition == m_definitions.end())
        throw DataError(fmt::format("there is no scene {}", name));
    // The job holds its own copy of the steps, so defining the name again does not disturb a load
    // in progress.
    return {definition->second, mode, World::Root().AddChild(name, false)};
}

void Scenes::Build(Job& job, size_t stepCount) {
    for (; stepCount > 0 && job.nextStep < job.steps.size(); --stepCount) {
        try {
            // The count moves on before the step runs, so a step that throws DataError is logged
            // and skipped, and the rest are still built.
            job.steps[job.nextStep++](*job.root);
        } catch (const DataError& error) {
            WriteLog(LogLevel::Error, error.what());
        }
        // After 5 of 20 steps this gives 0.9 * 5 / 20 = 0.225.
        job.load->progress = kProgressWhenBuilt * job.nextStep / job.steps.size();
    }
}

void Scenes::Finish(const Job& job) {
    if (job.mode == LoadMode::Single) {
        // Set before the old scenes go, so their last callbacks already see the new one as active.
        // Emptying m_loaded first likewise hides the old scenes from Find.
        m_active = job.root;
        for (const Ref<Object>& scene : std::exchange(m_loaded, {})) {
            if (scene)
                scene->DestroyNow();
        }
    }
    m_loaded.push_back(job.root);
    *job.load = {1, true};
    job.root->Show();
}

void Scenes::Advance() {
    if (m_jobs.empty())
        return;
    Job& job = m_jobs.front();
    // The division rounds up: 20 steps make (20 + 7) / 8 = 3 a call, so seven calls build the
    // scene and the eighth finishes it.
    if (job.nextStep < job.steps.size())
        return Build(job, (job.steps.size() + kLoadFrames - 1) / kLoadFrames);
    // The job leaves the queue before Finish runs callbacks, so m_jobs then holds only loads still
    // to come.
    const Job built = std::move(job);
    m_jobs.pop_front();
    Finish(built);
}

} // namespace engine
