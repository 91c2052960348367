/*
 * Finds an item's levels and slots by their position in the object tree. Nothing is cached, so
 * each call sees the tree as it stands. The range check in Level serves the other lookups, which
 * give null or an empty list for a level that is not there.
 */
#include "engine/character/CharacterItem.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace engine {

Object* CharacterItem::Level(int level) const {
    return level >= 0 && level < LevelCount() ? &GetObject().Child(level) : nullptr;
}

std::vector<MeshRenderer*> CharacterItem::Renderers(int level) const {
    std::vector<MeshRenderer*> slots;
    if (Object* object = Level(level)) {
        for (const auto& slot : object->ChildList())
            slots.push_back(slot->Get<MeshRenderer>());
    }
    return slots;
}

MeshRenderer* CharacterItem::Renderer(int level, int slot) const {
    Object* object = Level(level);
    return object && slot >= 0 && slot < object->ChildCount() ? object->Child(slot).Get<MeshRenderer>()
                                                              : nullptr;
}

void CharacterItem::KeepOnlyLevel(int level) {
    Object* kept = Level(level);
    if (!kept)
        return;
    // Positions shift as the others go: the kept level is level 0 afterwards.
    for (Object* each : GetObject().Children()) {
        if (each != kept)
            each->DestroyNow();
    }
}

void CharacterItem::ShowLevel(int level) {
    // With two levels, a request for 3 shows level 1. The inner max keeps the clamp's range valid
    // for an item without levels.
    const int shown = std::clamp(level, 0, std::max(LevelCount() - 1, 0));
    for (int each = 0; each < LevelCount(); ++each)
        Level(each)->Show(visible && each == shown);
}

ENGINE_COMPONENT(CharacterItem, Component) {
    ENGINE_FIELDS(kind, contentName, id, pack, visible, mainSlot);
}

} // namespace engine
