/*
 * Records a component's callbacks in a shared list and lets a test run its own action inside one
 * of them. Every override goes through Note, which first writes the entry and then looks for an
 * action under the same short word, such as "Fixed" for OnFixedStep.
 */
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Object.h"

namespace engine {

/// A component that notes every callback as "name.Callback", and can do something in one.
class Probe : public Component {
public:
    std::vector<std::string>* trace = nullptr;
    std::map<std::string, std::function<void()>> on;
    Ref<Object> link;
    std::vector<Ref<Probe>> others;
    int number = 0;

    Probe() = default;
    explicit Probe(std::vector<std::string>& notes) : trace(&notes) {}

    void Note(const std::string& what) {
        // A probe made by default, as from markup, has no list, yet its actions still run.
        if (trace)
            trace->push_back(Name() + "." + what);
        if (const auto action = on.find(what); action != on.end())
            action->second();
    }

    void Ping() { Note("Ping"); }
    void Count(int amount) { number += amount; }

    void OnCreate() override { Note("Create"); }
    void OnShow() override { Note("Show"); }
    void OnStart() override { Note("Start"); }
    void OnFixedStep() override { Note("Fixed"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnHide() override { Note("Hide"); }
    void OnQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnClick() override { Note("Click"); }
};

} // namespace engine
