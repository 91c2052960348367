#include "tests/support/TestWindow.h"

#include "engine/base/DataError.h"
#include "engine/draw/Renderer.h"
#include "engine/sdl/Desktop.h"

namespace engine {

Renderer* TestWindow::GetRenderer() {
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
