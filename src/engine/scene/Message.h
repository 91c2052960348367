#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Object;

/// What a named message carries.
using Argument = std::variant<std::monostate, int, bool, std::string, Vec2>;

/// Whether a message that no component handles is logged as an error.
enum class Receiver { Optional, Required };

/// Something that happens to a widget, and who is told. Layouts add named messages to it, and code may add
/// functions as well.
class Event {
public:
    /// Sends `name` to `target`, with `argument` in place of the event's own when one is given.
    void Add(Object& target, std::string name, Argument argument = {});

    /// Calls `function` for as long as `owner` exists. A clone of the widget does not inherit it.
    void Add(Component& owner, std::function<void()> function);

    bool IsEmpty() const { return m_messages.empty() && m_functions.empty(); }
    void Clear();
    void Raise(const Argument& argument = {}) const;

private:
    struct Message {
        Ref<Object> target;
        std::string name;
        Argument argument;
    };

    /// A function may hold `this`, which would still be the template's in a clone, so copies are empty.
    struct Functions : std::vector<std::pair<Ref<Component>, std::function<void()>>> {
        Functions() = default;
        Functions(const Functions&) : vector() {}
    };

    std::vector<Message> m_messages;
    Functions m_functions;
};

} // namespace engine
