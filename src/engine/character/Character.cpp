/*
 * Controls the items below one object: the detail level they show, the morphs that shape them and,
 * while `combined` is set, the merging of their renderers into one opaque and one blended mesh.
 * Shape values are stored here and pushed to the meshes by Reshape, so they are replayed after a
 * copy or a merge brings in new meshes. OnLateFrame compares the parts recorded at the last merge
 * with their present state, and merges again on a difference or when `m_recombine` is set.
 */
#include "engine/character/Character.h"

#include <algorithm>
#include <set>

#include "engine/character/CombinedMesh.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Character::SetLODValue(float value) {
    m_lodValue = std::clamp(value, 0.f, 1.f);
    ApplyLOD();
}

// The limits are exclusive: 0.51 gives level 0, 0.5 gives level 1, and 0.125 or less gives level
// 3.
int Character::LevelFor(float value) {
    static constexpr float kAbove[] = {0.5f, 0.25f, 0.125f};
    for (int level = 0; level < 3; ++level) {
        if (value > kAbove[level])
            return level;
    }
    return 3;
}

void Character::ApplyLOD() {
    const int level = LevelFor(m_lodValue);
    for (CharacterItem* item : GetObject().GetAllBelow<CharacterItem>(true))
        item->ShowLevel(level);
}

void Character::RefreshHair() {
    const int level = LevelFor(m_lodValue);
    for (CharacterItem* item : Items(ItemKind::Hair))
        item->ShowLevel(level);
}

std::vector<CharacterItem*> Character::Items(ItemKind kind) const {
    std::vector<CharacterItem*> items = GetObject().GetAllBelow<CharacterItem>(true);
    std::erase_if(items, [&](const CharacterItem* item) { return item->Kind() != kind; });
    return items;
}

CharacterItem* Character::Body() const {
    const std::vector<CharacterItem*> bodies = Items(ItemKind::Body);
    return bodies.empty() ? nullptr : bodies.front();
}

std::vector<CharacterItem*> Character::VisibleHair() const {
    std::vector<CharacterItem*> hair = Items(ItemKind::Hair);
    std::erase_if(hair, [](const CharacterItem* item) { return !item->visible; });
    return hair;
}

bool Character::SetItemVisible(int id, bool visible) {
    bool found = false;
    for (CharacterItem* item : GetObject().GetAllBelow<CharacterItem>(true)) {
        if (item->id == id) {
            item->visible = visible;
            item->ShowLevel(LevelFor(m_lodValue));
            found = true;
        }
    }
    return found;
}

CharacterItem& Character::CopyItem(const CharacterItem& from) {
    // Own items of the same kind and content make way for the copy, but the source is spared,
    // since it may belong to this character and is still to be cloned.
    for (CharacterItem* own : Items(from.Kind())) {
        if (own != &from && own->contentName == from.contentName)
            own->GetObject().DestroyNow();
    }
    CharacterItem& copy = GetObject().AddClone(from.GetObject()).Require<CharacterItem>();
    // PartsChanged looks at recorded parts alone and would miss the renderers of the copy.
    m_recombine = true;
    copy.ShowLevel(LevelFor(m_lodValue));
    // The copy takes this character's shape.
    for (int morph = 0; morph < MorphCount(); ++morph) {
        if (MorphValue(morph) != 0)
            Reshape(morphNames[morph], MorphValue(morph));
    }
    return copy;
}

int Character::FindMorph(std::string_view name) const {
    const auto found = std::ranges::find(morphNames, name);
    return found == morphNames.end() ? -1 : static_cast<int>(found - morphNames.begin());
}

// Gives 0 for an index out of range, which covers -1 from FindMorph and values not yet sized to
// `morphNames`.
float Character::MorphValue(int index) const {
    return index >= 0 && index < static_cast<int>(m_values.size()) ? m_values[index] : 0;
}

// Brings the values to the length of `morphNames` before they are written. Added entries start at
// 0, and kept ones stay at their index.
std::vector<float>& Character::Values() {
    m_values.resize(morphNames.size(), 0.f);
    return m_values;
}

bool Character::SetMorph(std::string_view name, float value) {
    const int index = FindMorph(name);
    if (index < 0)
        return false;
    Values()[index] = value;
    Reshape(name, value);
    return true;
}

// Resets the stored values alone; SyncBlendShapes is what brings the renderers in line.
void Character::RemoveAllMorphs() {
    std::ranges::fill(Values(), 0.f);
}

// The weights are cleared first, because the loops skip values of 0 and would leave an old weight
// standing.
void Character::SyncBlendShapes() {
    for (MeshRenderer* renderer : GetObject().GetAllBelow<MeshRenderer>(true))
        renderer->ClearMorphs();
    for (int morph = 0; morph < MorphCount(); ++morph) {
        if (MorphValue(morph) != 0)
            Reshape(morphNames[morph], MorphValue(morph));
    }
    for (const auto& [name, value] : m_blendShapes) {
        if (value != 0)
            Reshape(name, value);
    }
}

// A name in `morphNames` is stored with the morphs and any other in `m_blendShapes`. BlendShape
// looks in the same order, so it reads back what was set here.
void Character::SetBlendShape(std::string_view name, float value) {
    if (const int index = FindMorph(name); index >= 0) {
        SetMorph(name, value);
        return;
    }
    const auto found = std::ranges::find(m_blendShapes, name, &std::pair<std::string, float>::first);
    if (found == m_blendShapes.end())
        m_blendShapes.emplace_back(name, value);
    else
        found->second = value;
    Reshape(name, value);
}

float Character::BlendShape(std::string_view name) const {
    if (const int index = FindMorph(name); index >= 0)
        return MorphValue(index);
    const auto found = std::ranges::find(m_blendShapes, name, &std::pair<std::string, float>::first);
    return found == m_blendShapes.end() ? 0 : found->second;
}

// Slots are matched by name in each mesh, since the same morph may have another index there.
// Values are percentages: 50 becomes a weight of 0.5.
void Character::Reshape(std::string_view name, float value) const {
    for (MeshRenderer* renderer : GetObject().GetAllBelow<MeshRenderer>(true)) {
        if (!renderer->mesh)
            continue;
        const std::vector<Morph>& morphs = renderer->mesh->Data().morphs;
        for (int slot = 0; slot < static_cast<int>(morphs.size()); ++slot) {
            if (morphs[slot].name == name)
                renderer->SetMorphWeight(slot, value * 0.01f);
        }
    }
}

// The result points into the renderer, so it lasts no longer than that does. It is null without a
// body or without a renderer in the main slot at level 0.
Material* Character::BodyMaterial() const {
    CharacterItem* body = Body();
    MeshRenderer* skin = body ? body->Renderer(0, body->mainSlot) : nullptr;
    return skin ? &skin->material : nullptr;
}

void Character::RemoveContentPacks() {
    for (CharacterItem* item : GetObject().GetAllBelow<CharacterItem>(true)) {
        if (!item->pack.empty())
            item->GetObject().DestroyNow();
    }
}

void Character::RemoveStrayContent() {
    std::set<int> ids;
    for (CharacterItem* item : GetObject().GetAllBelow<CharacterItem>(true)) {
        // An item without levels is dropped before its id is noted, so a later item with the same
        // id can stay. Of several with levels, the first stays.
        if (item->LevelCount() == 0 || !ids.insert(item->id).second)
            item->GetObject().DestroyNow();
    }
}

void Character::OnCreate() {
    ApplyLOD();
}

void Character::OnLateFrame() {
    // Recorded parts mean that a combination stands, so it is undone once and later frames do
    // nothing.
    if (!combined) {
        if (!m_parts.empty())
            Uncombine();
        return;
    }
    if (m_recombine || PartsChanged())
        Recombine();
}

// The character's own object is left out of the walk, so hiding the whole character does not count
// as a change of its parts.
bool Character::ShownWithin(const Object& object) const {
    for (const Object* each = &object; each && each != &GetObject(); each = each->Parent()) {
        if (!each->IsActive())
            return false;
    }
    return true;
}

bool Character::PartsChanged() const {
    return std::ranges::any_of(m_parts, [&](const Part& part) {
        // A renderer that is gone counts as a change. Textures and meshes are compared by address,
        // not by content.
        const MeshRenderer* renderer = part.renderer.Get();
        return !renderer || renderer->material.texture.get() != part.texture ||
               renderer->material.baseColor != part.colour || renderer->mesh.get() != part.mesh ||
               renderer->material.transparent != part.transparent ||
               renderer->material.cutoff != part.cutoff || renderer->layer != part.layer ||
               renderer->receivesShadow != part.receivesShadow || Apart(*renderer) != part.apart ||
               ShownWithin(renderer->GetObject()) != part.shown;
    });
}

void Character::Recombine() {
    m_parts.clear();
    std::array<std::vector<const MeshRenderer*>, 2> groups;
    float cutoff = 0;
    for (const CharacterItem* item : GetObject().GetAllBelow<CharacterItem>(true)) {
        // Parts that are not shown are recorded as well, so that PartsChanged notices when one of
        // them appears.
        for (int level = 0; level < item->LevelCount(); ++level) {
            for (MeshRenderer* renderer : item->Renderers(level)) {
                if (!renderer)
                    continue;
                const bool apart = Apart(*renderer);
                // The combination draws the other parts, so they are switched off; those set apart
                // go on drawing themselves.
                renderer->SetEnabled(apart);
                const bool shown = ShownWithin(renderer->GetObject());
                const Material& material = renderer->material;
                m_parts.push_back({renderer, material.texture.get(), material.baseColor, renderer->mesh.get(),
                                   shown, material.transparent, material.cutoff, renderer->layer,
                                   renderer->receivesShadow, apart});
                if (!shown || !renderer->mesh || apart)
                    continue;
                groups[material.transparent ? 1 : 0].push_back(renderer);
                // One material has one cutoff, so the highest wins: 0.2 and 0.5 give 0.5.
                if (!material.transparent)
                    cutoff = std::max(cutoff, material.cutoff);
            }
        }
    }
    for (int blended = 0; blended < 2; ++blended) {
        const std::vector<const MeshRenderer*>& group = groups[blended];
        if (!m_drawn[blended]) {
            Object& object = GetObject().AddChild(blended ? "CombinedBlended" : "Combined", false);
            m_drawn[blended] = object.Add<MeshRenderer>();
        }
        MeshRenderer& drawn = *m_drawn[blended];
        drawn.GetObject().Show(!group.empty());
        if (group.empty())
            continue;
        const CombinedMesh combination = Combine(group);
        drawn.mesh = combination.mesh;
        // Weights go by slot, and the slots of the new mesh may belong to other morphs.
        drawn.ClearMorphs();
        drawn.material = Material{};
        drawn.material.texture = combination.atlas;
        drawn.material.transparent = blended == 1;
        drawn.material.cutoff = blended ? 0 : cutoff;
        drawn.layer = group.front()->layer;
        drawn.castsShadow = blended == 0;
        drawn.receivesShadow = group.front()->receivesShadow;
        // The parts left out of the drawing are not posed, so the current pose comes from the animator.
        if (BonePoser* poser = GetObject().GetAbove<BonePoser>())
            poser->PartShown(drawn);
        else
            drawn.SetBoneMatrices(group.front()->BoneMatrices());
    }
    m_recombine = false;
    // The combination takes the current shape.
    for (int morph = 0; morph < MorphCount(); ++morph) {
        if (MorphValue(morph) != 0)
            Reshape(morphNames[morph], MorphValue(morph));
    }
    for (const auto& [name, value] : m_blendShapes) {
        if (value != 0)
            Reshape(name, value);
    }
}

// Hands the drawing back to the parts. With `m_parts` emptied, PartsChanged has nothing to
// compare, so the flag is what makes the next combination happen.
void Character::Uncombine() {
    for (const Part& part : m_parts) {
        if (MeshRenderer* renderer = part.renderer.Get())
            renderer->SetEnabled(true);
    }
    for (const Ref<MeshRenderer>& drawn : m_drawn) {
        if (drawn)
            drawn->GetObject().Hide();
    }
    m_parts.clear();
    m_recombine = true;
}

ENGINE_COMPONENT(Character, Component) {}

} // namespace engine
