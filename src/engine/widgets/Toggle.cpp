/*
 * Keeps an on or off value, and in a group other than 0 turns the rivals off when one is turned
 * on. Toggles enter a shared list in OnShow and leave it in OnHide; ActiveIn and Rivals search
 * that list. Set stores the value first, then switches the rivals, then updates its own look and
 * raises its events.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"
#include "engine/xml/Layouts.h"

namespace engine {
namespace {

struct ShownToggles : std::vector<Toggle*> {};

} // namespace

std::vector<Toggle*> Toggle::AllShown() {
    // Returned as a copy, so a caller can go through it while listeners show or hide toggles.
    return RunState<ShownToggles>();
}

Toggle* Toggle::ActiveIn(int group) {
    for (Toggle* toggle : RunState<ShownToggles>()) {
        if (toggle->group == group && toggle->m_value)
            return toggle;
    }
    return nullptr;
}

void Toggle::OnCreate() {
    Refresh();
}

void Toggle::OnShow() {
    RunState<ShownToggles>().push_back(this);
}

void Toggle::OnHide() {
    std::erase(RunState<ShownToggles>(), this);
}

std::vector<Toggle*> Toggle::Rivals() const {
    std::vector<Toggle*> rivals = IsShown() ? AllShown() : std::vector<Toggle*>();
    if (const Object* parent = GetObject().Parent()) {
        // Siblings count even while hidden. A shown one is then listed twice, which does no harm,
        // as its second Set(false) changes nothing.
        for (const auto& sibling : parent->ChildList())
            rivals.push_back(sibling->Get<Toggle>());
    }
    std::erase_if(rivals,
                  [this](const Toggle* each) { return !each || each == this || each->group != group; });
    return rivals;
}

void Toggle::Set(bool value, bool notify) {
    // The value is stored before any listener runs, so a nested call that sets the same value
    // returns here.
    if (value == std::exchange(m_value, value))
        return;
    if (value && group != 0) {
        for (Toggle* rival : Rivals()) {
            rival->Set(false, notify);
            // A listener has chosen another toggle meanwhile, and the later choice stands.
            if (!m_value)
                return;
        }
    }
    Refresh();
    if (notify)
        change.Raise(value);
    // A listener to change may have turned it off again, so the value is read once more.
    if (notify && value && m_value)
        select.Raise();
}

void Toggle::Refresh() {
    Layouts::ApplyStyle(GetObject(), m_value ? onStyle : offStyle);
    if (mark)
        mark->Show(m_value);
}

ENGINE_COMPONENT(Toggle, Component) {
    ENGINE_FIELDS(group, onStyle, offStyle, mark, change, select);
    type.Property<&Toggle::SetValueQuietly>("on");
}

} // namespace engine
