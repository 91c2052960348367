#include "tests/support/TestWindow.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/base/DataError.h"
#include "engine/draw/Renderer.h"
#include "engine/sdl/Desktop.h"

namespace engine {
namespace {

/// Once the graphics driver is unloaded, the little that it keeps in its globals looks like a leak.
void KeepLibrariesLoaded() {
    const auto keep = [](dl_phdr_info* library, size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
}

} // namespace

Renderer* TestWindow::GetRenderer() {
    if (!m_offscreen) {
        std::string error;
        m_offscreen = OpenWindow({.size = m_size, .offscreen = true}, error);
        if (!m_offscreen)
            throw DataError("cannot draw: " + error);
        KeepLibrariesLoaded();
    }
    return m_offscreen->GetRenderer();
}

void TestWindow::Present() {
    GetRenderer()->Finish();
}

} // namespace engine
