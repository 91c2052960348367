#pragma once

#include <memory>

#include <SDL.h>

namespace engine {

template <typename T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

/// Keeps one of SDL's subsystems started for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : m_flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~Subsystem() { SDL_QuitSubSystem(m_flag); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool IsStarted() const { return m_flag != 0; }

private:
    Uint32 m_flag;
};

} // namespace engine
