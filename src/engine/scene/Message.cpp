/*
 * Holds an event's listeners in two lists and tells the named messages first, then the functions,
 * each in the order added.
 */
#include "engine/scene/Message.h"

#include "engine/scene/Object.h"

namespace engine {

void Event::Add(Object& target, std::string name, Argument argument) {
    m_messages.push_back({target, std::move(name), std::move(argument)});
}

void Event::Add(Component& owner, std::function<void()> function) {
    m_functions.emplace_back(owner, std::move(function));
}

void Event::Clear() {
    m_messages.clear();
    m_functions.clear();
}

// A listener may change the lists, so both loops work on copies.
void Event::Raise(const Argument& argument) const {
    for (const Message& message : std::vector(m_messages)) {
        // An argument given to Add wins over the one raised.
        const bool hasOwn = !std::holds_alternative<std::monostate>(message.argument);
        if (message.target)
            message.target->SendMessage(message.name, hasOwn ? message.argument : argument,
                                        Receiver::Required);
    }
    // The iterator pair matters: copying Functions itself would give an empty list.
    for (const auto& [owner, function] : std::vector(m_functions.begin(), m_functions.end())) {
        if (owner)
            owner->Guard(function);
    }
}

} // namespace engine
