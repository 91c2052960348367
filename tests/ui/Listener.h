#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Notes the messages that it gets, as "ok 3", "cancel 3" and "ping 3".
class Listener : public Component {
public:
    std::function<void()> afterEach;

    std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

    void OnPopupOK(int handle) { Note("ok", handle); }
    void OnPopupCancel(int handle) { Note("cancel", handle); }
    void OnPing(int value) { Note("ping", value); }
    void OnDone() { Note("done", 0); }

private:
    void Note(const std::string& what, int value);

    std::vector<std::string> m_heard;
};

} // namespace prxm2
