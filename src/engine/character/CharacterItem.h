#pragma once

#include <string>
#include <vector>

#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace engine {

/// What a part of a character is.
enum class ItemKind { Body, Hair, Clothing };

/// One part of a character: its body, a hair style or a piece of clothing. Its object's children are its
/// levels of detail, finest first, and each level's children its material slots, one MeshRenderer each, so
/// that every slot keeps a material of its own.
class CharacterItem : public Component {
public:
    int kind = static_cast<int>(ItemKind::Clothing); ///< an ItemKind
    std::string contentName;                         ///< what the item is, as its wearer asks for it
    int id = 0;                                      ///< unique within its character
    std::string pack; ///< the content pack it came from; empty for the character's own parts
    bool visible = true;
    int mainSlot = 0; ///< the slot of the item's own material, such as the skin of a body

    ItemKind Kind() const { return static_cast<ItemKind>(kind); }

    int LevelCount() const { return GetObject().ChildCount(); }
    /// The level's object, or null past the last one.
    Object* Level(int level) const;
    /// The level's slots in order; an empty slot is a null.
    std::vector<MeshRenderer*> Renderers(int level) const;
    /// Null when the level or the slot is not there, or has no renderer.
    MeshRenderer* Renderer(int level, int slot) const;

    /// Destroys every level but that one, at once. Nothing happens when there is no such level.
    void KeepOnlyLevel(int level);

    /// Shows that level, or the coarsest there is, while the item is visible, and hides all the others.
    void ShowLevel(int level);
};

} // namespace engine
