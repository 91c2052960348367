#pragma once

#include "core/KZPDataManager.h"
#include "core/KZPFile.h"
#include "engine/xml/Layouts.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace prxm2 {

/// A test with the data store and the other managers of `core`, and a folder of its own for the local files.
class CoreTest : public EngineTest {
protected:
    CoreTest() { Restart(); }

    /// Quits and starts again with the same files. `prepare` runs just before start-up.
    void Restart(const std::function<void()>& prepare = {}) {
        RestartEngine();
        KZPFile::SetFolder(m_folder.Path());
        if (prepare)
            prepare();
        Layouts::Load("core/data.xml", Scenes::Active());
        Layouts::Load("core/managers.xml", Scenes::Active());
    }

    static KZPDataManager& Data() { return KZPDataManager::inst(); }

private:
    TempFolder m_folder;
};

} // namespace prxm2
