#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/character/CharacterItem.h"

namespace engine {

/// A 3D human made of items (CharacterItem): one body, hair styles and clothing, anywhere below its
/// object. It shapes them all alike with named morphs, shows the level of detail of its current value, and
/// shows and hides items by id. Clones are independent: each renderer holds its own material.
///
/// Morph values run from 0 to 100. The core morphs are a fixed list of names, found by position; other
/// blend shapes, such as expressions, are set by name alone. A mesh takes part in a morph when it carries one
/// of that name, so clothing follows the body's shape.
class Character : public Component {
public:
    /// The core morphs, in order. Set once, by whoever builds the character.
    std::vector<std::string> morphNames;

    // Levels of detail.
    /// 1 is the finest; the value is kept until set again. Applied at once.
    void SetLODValue(float value);
    float LODValue() const { return m_lodValue; }
    /// The level of detail that a value shows: 0 above 0.5, 1 above 0.25, 2 above 0.125, else 3.
    static int LevelFor(float value);
    /// Shows every item at the level of the current value.
    void ApplyLOD();
    /// The same for the hair alone, after a change of style.
    void RefreshHair();

    // Items, in tree order, shown or not.
    std::vector<CharacterItem*> Items(ItemKind kind) const;
    CharacterItem* Body() const;
    std::vector<CharacterItem*> VisibleHair() const;
    /// Shows or hides the item of that id. False when there is none.
    bool SetItemVisible(int id, bool visible);
    /// Copies an item of another character onto this one, in place of its own item of the same kind and
    /// content name when it has one, and shows it at this one's level.
    CharacterItem& CopyItem(const CharacterItem& from);

    // Core morphs.
    int MorphCount() const { return static_cast<int>(morphNames.size()); }
    int FindMorph(std::string_view name) const; ///< -1 when there is none
    float MorphValue(int index) const;          ///< 0 for one that is not there
    /// False when no core morph has that name.
    bool SetMorph(std::string_view name, float value);
    /// Sets every core morph to 0, without reshaping the meshes until SyncBlendShapes.
    void RemoveAllMorphs();
    /// Gives every mesh the current values of the core morphs and blend shapes.
    void SyncBlendShapes();

    // Blend shapes by name: the core morphs' names and any other a mesh carries.
    void SetBlendShape(std::string_view name, float value);
    float BlendShape(std::string_view name) const;

    /// The skin's material: the body's main slot at its finest level. Null without a body.
    Material* BodyMaterial() const;

    // Content.
    /// Destroys every item that came from a content pack.
    void RemoveContentPacks();
    /// Destroys items that hold no level of detail, and any item whose id an earlier one already has.
    void RemoveStrayContent();

    // Drawing.
    /// While set, the shown items are drawn as one mesh for their opaque slots and one for their blended
    /// ones (CombinedMesh), rebuilt only when a slot's texture, colour, mesh or showing changes, or an item
    /// is copied on. The slots keep their materials, and are not drawn themselves. For a character that
    /// keeps a single level of detail, such as a small figure among many.
    bool combined = false;
    /// While set, glossy slots are left out of the combination and draw themselves, at a call each: the one
    /// material of a combination has no gloss. For a character seen close, whose hair should shine.
    bool glossApart = false;
    /// The renderers that draw the combination: opaque, then blended. Null before the first.
    MeshRenderer* CombinedRenderer(bool blended) const { return m_drawn[blended ? 1 : 0].Get(); }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct Part {
        Ref<MeshRenderer> renderer;
        const Surface* texture = nullptr;
        Color colour;
        const Mesh* mesh = nullptr;
        bool shown = false;
        bool transparent = false;
        float cutoff = 0;
        int layer = 0;
        bool receivesShadow = false;
        bool apart = false;
    };

    bool ShownWithin(const Object& object) const;
    bool PartsChanged() const;
    bool Apart(const MeshRenderer& renderer) const { return glossApart && renderer.material.gloss > 0; }
    void Recombine();
    void Uncombine();

    void Reshape(std::string_view name, float value) const;
    std::vector<float>& Values();

    float m_lodValue = 1;
    std::vector<float> m_values;                              ///< one a core morph, once any is set
    std::vector<std::pair<std::string, float>> m_blendShapes; ///< the others that were set
    std::vector<Part> m_parts;                                ///< as the combination last found them
    bool m_recombine = true;
    std::array<Ref<MeshRenderer>, 2> m_drawn;
};

} // namespace engine
