#include "tests/support/TestWindow.h"

#include "engine/base/DataError.h"
#include "engine/draw/Renderer.h"
#include "engine/sdl/Desktop.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

Renderer* TestWindow::GetRenderer() {
#ifdef __SANITIZE_ADDRESS__
    // Mesa keeps a few bytes from its start and is unloaded before the leak check, which then cannot name it.
    const __lsan::ScopedDisabler untracked;
#endif
    std::string error;
    if (!m_offscreen)
        m_offscreen = OpenWindow({.size = m_size, .offscreen = true}, error);
    if (!m_offscreen)
        throw DataError("cannot draw: " + error);
    return m_offscreen->GetRenderer();
}

void TestWindow::Present() {
    GetRenderer()->Finish();
}

} // namespace engine
