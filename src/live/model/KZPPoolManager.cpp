/*
 * Fills a pool with hidden footballer models, one for each player in the data up to kMaxPool,
 * keyed by licence id. OnPreLoad strips a base clone down once, copies it for each player and then
 * destroys it, waiting a frame between steps to spread the work.
 */
#include "live/model/KZPPoolManager.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "live/model/KZPM3DModel.h"

namespace prxm2 {

engine::Routine KZPPoolManager::OnPreLoad() {
    if (!mPrefModel)
        co_return;
    engine::Ref<engine::Object> base = GetObject().AddClone(*mPrefModel);
    base->SetName("M3D_BASE");
    co_await engine::EndOfFrame();
    if (auto* character = base->Get<engine::Character>()) {
        character->RemoveContentPacks();
        character->RemoveStrayContent();
    }
    co_await engine::EndOfFrame();
    // A clone's model already points at its own parts, since cloning maps the template's references.
    if (auto* model = base->Get<KZPM3DModel>())
        model->RemoveBodyLOD(0);
    co_await engine::EndOfFrame();
    for (const sDataPlayer& player : KZPDataManager::inst().m_mapPlayer) {
        // The base is checked again each round, since frames pass between copies and it may be
        // gone by then.
        if (static_cast<int>(m_mapPool.size()) >= kMaxPool || !base)
            break;
        engine::Object& copy = GetObject().AddClone(*base);
        copy.transform.position = engine::Vec3(0);
        copy.transform.rotation = engine::Quat(1, 0, 0, 0);
        copy.SetName(Format("{0}", player.iLicenseID));
        copy.Hide();
        m_mapPool[player.iLicenseID] = &copy;
        co_await engine::EndOfFrame();
    }
    if (base)
        base->Destroy();
}

ENGINE_COMPONENT(KZPPoolManager, engine::Component) {
    ENGINE_FIELDS(mPrefModel);
}

} // namespace prxm2
