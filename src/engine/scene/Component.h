#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Graphic;
class Object;
struct ComponentType;
struct KeyEvent;
struct TextEvent;

/// Behaviour attached to an object. A template is cloned by copying its components, so a component that
/// cannot be copied deletes its copy constructor and stays out of templates.
class Component : public Entity {
public:
    Object& GetObject() const { return *m_object; }
    const ComponentType& Type() const { return *m_type; }

    // Shorthands for its object.
    const std::string& Name() const;
    bool IsShown() const;
    void Show(bool show = true);
    void Hide() { Show(false); }

    /// A disabled component is treated as hidden while its object goes on, except that it keeps its routines
    /// and still gets named messages.
    bool IsEnabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);

    /// Takes it off its object at the end of the frame; its object and the rest of its components stay.
    void Destroy();

    /// Runs the routine to its first wait before returning. It stops when this object or an ancestor hides,
    /// and does not start at all on a hidden object.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Runs `work`. If bad data stops it, logs that under this component's name and returns false.
    template <typename Work>
    bool Guard(Work&& work) const {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            LogFailure(error.what());
            return false;
        }
    }

    // The life of a component. When a subtree is shown, every OnCreate in it comes before the first OnShow.
    virtual void OnCreate() {}    ///< at the first showing
    virtual void OnShow() {}      ///< at every showing, before Show returns
    virtual void OnStart() {}     ///< once, before its first OnFrame
    virtual void OnFixedStep() {} ///< for every 0.02 s of game time
    virtual void OnFrame() {}
    virtual void OnLateFrame() {} ///< after every OnFrame and the routines
    virtual void OnLayout() {}    ///< after its object's children were placed
    virtual void OnHide() {}
    virtual void OnQuit() {}    ///< when the run ends, before anything is hidden; only if it was created
    virtual void OnDestroy() {} ///< only if it was created

    // The pointer, for objects that accept touches. Distances are in canvas units.
    virtual void OnHover(bool /*over*/) {}
    virtual void OnPress(bool /*pressed*/) {} ///< also released when a scroll view takes the drag over
    virtual void OnClick() {}
    virtual void OnDoubleClick() {} ///< follows the second OnClick
    virtual void OnLongPress() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {} ///< positive away from the user

    // The keyboard, for the object that has the focus.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnText(const TextEvent&) {}
    /// Returning true keeps the key from the rest of the game.
    virtual bool OnKey(const KeyEvent&) { return false; }

    virtual Graphic* AsGraphic() { return nullptr; }

protected:
    Component() = default;

    /// The copy starts its own life: it has not been created, and has no routines.
    Component(const Component& original)
        : Entity(original), m_type(original.m_type), m_enabled(original.m_enabled) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    void CreateIfDue();
    void ShowOrHideIfDue();
    void LogFailure(std::string_view reason) const;

    Object* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_running = false; ///< between OnShow and OnHide
};

} // namespace engine
