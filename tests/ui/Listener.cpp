/*
 * Stores each message as text before running the optional hook, so the hook can already take it.
 */
#include "tests/ui/Listener.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void Listener::Note(const std::string& what, int value) {
    m_heard.push_back(what + " " + std::to_string(value));
    if (afterEach)
        afterEach();
}

ENGINE_COMPONENT(Listener, Component) {
    ENGINE_HANDLERS(OnPopupOK, OnPopupCancel, OnPing, OnDone);
}

} // namespace prxm2
