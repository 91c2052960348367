#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// A view of an outside service. It covers the whole game and keeps the back key for itself.
class ServiceDialog : public Component {
public:
    using Answer = std::function<void(bool accepted)>;

    /// Shows the layout, whose root holds a ServiceDialog. Unless the game quits first, `answer` is called
    /// exactly once, however the dialog goes away.
    static ServiceDialog& Open(const std::string& layout, Answer answer);

    void OnClickAccept();
    void OnClickExit();

    void OnFrame() override;
    bool OnKey(const KeyEvent& event) override;
    void OnHide() override;
    void OnQuit() override { m_answer = {}; }

protected:
    bool m_accepted = false;

private:
    Answer m_answer;
};

} // namespace prxm2
