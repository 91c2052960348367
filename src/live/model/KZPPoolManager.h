#pragma once

#include <map>

#include "core/Singleton.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Can build one hidden footballer for each player of the player table, keyed by licence, at most 111.
/// Nothing asks it to yet: the live match builds its own models.
class KZPPoolManager : public Singleton<KZPPoolManager> {
public:
    static constexpr int kMaxPool = 111;

    std::map<int, engine::Ref<engine::Object>> m_mapPool;
    engine::Ref<engine::Object> mPrefModel; ///< the model template

    /// Fills the pool, one model a frame.
    engine::Routine OnPreLoad();
};

} // namespace prxm2
