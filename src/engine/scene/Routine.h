#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineState;
class Routine;

/// A started routine. Another routine can `co_await` it, and goes on when it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait, and is never resumed.
    void Stop() const;

private:
    friend class Component;
    friend class Scheduler;

    std::shared_ptr<RoutineState> m_state;
};

/// What a routine waits for. Make one with the functions below, and `co_await` it.
class Wait {
public:
    enum class For { NextFrame, FixedStep, EndOfFrame, GameTime, RealTime, Condition, Routine };

    explicit Wait(For what, double until = 0) : m_what(what), m_until(until) {}
    explicit Wait(std::function<bool()> condition)
        : m_what(For::Condition), m_condition(std::move(condition)) {}
    explicit Wait(RoutineHandle other) : m_what(For::Routine), m_other(std::move(other)) {}

private:
    friend class Scheduler;

    For m_what;
    double m_until = 0;
    std::function<bool()> m_condition;
    RoutineHandle m_other;
};

Wait NextFrame();
Wait NextFixedStep(); ///< never within the frame of the wait
Wait EndOfFrame();    ///< after drawing
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Does not wait at all when the condition already holds; otherwise asks it once a frame.
template <typename Condition>
Wait Until(Condition condition) {
    // GCC 12 destroys a lambda written inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
    return Wait(std::function<bool()>(condition));
}

/// The return type of a coroutine that a component runs over several frames:
///
///     Routine Blink(int times) {
///         for (int i = 0; i < times; ++i)
///             co_await Seconds(0.5f);
///     }
///     StartRoutine(Blink(3));
///
/// Take arguments by value, and hold other objects by Ref across a wait. `co_await Other()` starts another
/// routine on the same owner and waits for it.
class [[nodiscard]] Routine {
public:
    struct Awaiter {
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const { throw; }

        Awaiter await_transform(const Wait& wait) const;
        Awaiter await_transform(const RoutineHandle& other) const;
        Awaiter await_transform(Routine&& other) const;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    ~Routine() { Release(); }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}
    void Release();

    std::coroutine_handle<promise_type> m_frame;
};

} // namespace engine
