#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A switch that a click turns over. In a group other than 0 it is a tab: a click only turns it on, and that
/// turns off the group's shown toggles and its own siblings.
class Toggle : public Component {
public:
    int group = 0;
    std::string onStyle; ///< the theme styles that it takes on in each state
    std::string offStyle;
    Ref<Object> mark; ///< shown while it is on

    Event change; ///< with the new value, whoever changed it
    Event select; ///< when it turns on

    bool Value() const { return m_value; }
    void SetValue(bool value) { Set(value, true); }
    void SetValueQuietly(bool value) { Set(value, false); } ///< raises no event, on the others either

    /// Every toggle that is shown and enabled, in the order in which they appeared.
    static std::vector<Toggle*> AllShown();

    /// The one of a group that is on, or null.
    static Toggle* ActiveIn(int group);

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnClick() override { SetValue(group != 0 || !m_value); }

private:
    void Set(bool value, bool notify);
    std::vector<Toggle*> Rivals() const;
    void Refresh();

    bool m_value = false;
};

} // namespace engine
