/*
 * Applies a footballer's look to the materials, morphs and detail levels of one character, and
 * moves the held ball's dummy with the animated pose. OnCreate finds the character, body and
 * animator that the other methods work through. Kit and hair setters write to the same slot at
 * each level of the items they pick, while skin and etc setters go through BodySlots, since the
 * body's slot numbers differ by level. RemoveBodyLOD sets activeLOD, which tells BodySlots which
 * column of the slot table to read and turns UpdateLOD off.
 */
#include "live/model/KZPM3DModel.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "engine/base/DataError.h"
#include "engine/scene/Reflect.h"
#include "live/model/FootballerSkeleton.h"
#include "live/motion/FootballerMotion.h"

namespace prxm2 {

using engine::CharacterItem;
using engine::Color;
using engine::ItemKind;
using engine::MeshRenderer;

namespace {

// Gives a pointer into the list itself, or null for an index outside it, so the texture setters
// can leave the material as it is. The pointer holds only until the list changes.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

} // namespace

// activeLOD has to travel with the body: a clone of a model cut to one level must go on reading
// that level's column of matIndex.
KZPM3DModel::KZPM3DModel(const KZPM3DModel& original)
    : engine::Component(original), activeLOD(original.activeLOD), texRegisterSkin(original.texRegisterSkin),
      texRegisterETC(original.texRegisterETC), m_trmHandDummy(original.m_trmHandDummy),
      mManager(original.mManager), mBody(original.mBody), mAnimator(original.mAnimator), mJCT(original.mJCT),
      lodLevel(original.lodLevel), curLodLevel(original.curLodLevel), isDirty(original.isDirty),
      tempLodLevel(original.tempLodLevel), bChagneMorphs(original.bChagneMorphs) {
    GiveController();
}

// Does nothing without an animator or when it already has a controller, so the copy constructor
// and OnCreate can both call it.
void KZPM3DModel::GiveController() {
    if (mAnimator && !mAnimator->GetController())
        mAnimator->SetController(MakeFootballerController(FootballerSkeleton()));
}

void KZPM3DModel::OnCreate() {
    mManager = GetObject().Get<engine::Character>();
    // The body is looked for on the first child alone; with another child put before it, mBody
    // would be null and the skin setters would change nothing.
    mBody = GetObject().ChildCount() > 0 ? GetObject().Child(0).Get<CharacterItem>() : nullptr;
    mAnimator = GetObject().Get<engine::Animator>();
    mJCT = GetObject().Get<KZPJointCorrective>();
    if (mJCT)
        mJCT->SetEnabled(g_bUseJCT);
    GiveController();
}

void KZPM3DModel::OnFrame() {
    // However often MakeDirty is called between two frames, the level and hair are refreshed once.
    if (!isDirty)
        return;
    Character().ApplyLOD();
    Character().RefreshHair();
    isDirty = false;
}

void KZPM3DModel::OnLateFrame() {
    // The pose is the one the animator last made, this frame's when it ran first.
    if (!m_trmHandDummy || !mAnimator || !mAnimator->GetController())
        return;
    const engine::Skeleton& skeleton = *FootballerSkeleton();
    // Looked up once for all models, which works because they share one skeleton.
    static const int hold = skeleton.Find(bones::kBallHold);
    const engine::Pose& pose = mAnimator->GetController()->GetPose();
    // The loop below indexes the pose by bone number, so a pose of another size is refused and the
    // dummy stays where it was.
    if (hold < 0 || static_cast<int>(pose.local.size()) != skeleton.Count())
        return;
    glm::mat4 toModel(1);
    // Each parent's matrix goes on the left, carrying the point from the bone's space up to the
    // model's. With the skeleton's rest offsets the result is (0, 0.98 + 0.12 + 0.18 + 0.05, 0.30)
    // = (0, 1.33, 0.30).
    for (int bone = hold; bone >= 0; bone = skeleton[bone].parent)
        toModel = pose.local[bone].Matrix() * toModel;
    m_trmHandDummy->transform.position = engine::Vec3(toModel[3]);
}

// Methods that need the character fail with a DataError here when OnCreate found none, rather than
// through a null pointer.
engine::Character& KZPM3DModel::Character() const {
    if (!mManager)
        throw engine::DataError("The footballer has no character");
    return *mManager;
}

// Morphs.

float KZPM3DModel::GetMorphValue(int idx) const {
    return idx < Character().MorphCount() ? Character().MorphValue(idx) : 0;
}

bool KZPM3DModel::SetMorphValue(float morphValue, int idx) {
    if (idx < 0 || idx >= Character().MorphCount())
        return false;
    // With the correctives switched off, their morphs are accepted but not applied, so the caller
    // still sees success.
    if (!g_bUseJCT && KZPDataManager::inst().GetMorphInfo(idx).isJCT)
        return true;
    // A value of 0 or less leaves the character's morph as it stands; ResetAllMorphs is what
    // clears morphs.
    if (morphValue > 0)
        Character().SetMorph(Character().morphNames[idx], morphValue);
    bChagneMorphs = true;
    return true;
}

void KZPM3DModel::GetMorphValueAll(std::span<float> morphValues) const {
    // Fills only as much as both sides have: with 425 morphs and a span of 500, the last 75
    // entries keep their old values.
    const int count = std::min(Character().MorphCount(), static_cast<int>(morphValues.size()));
    for (int idx = 0; idx < count; ++idx)
        morphValues[idx] = Character().MorphValue(idx);
}

void KZPM3DModel::SetMorphValueAll(std::span<const float> morphValues) {
    // A list of any other length is dropped whole, since values are matched to morphs by position
    // alone.
    if (static_cast<int>(morphValues.size()) != Character().MorphCount())
        return;
    for (int idx = 0; idx < Character().MorphCount(); ++idx)
        SetMorphValue(morphValues[idx], idx);
    bChagneMorphs = true;
}

void KZPM3DModel::ResetAllMorphs() {
    // The flag is raised by the morph setters, so a reset with nothing set since the last one
    // costs no blend shape sync.
    if (!bChagneMorphs)
        return;
    Character().RemoveAllMorphs();
    Character().SyncBlendShapes();
    bChagneMorphs = false;
}

// Hair.

CharacterItem* KZPM3DModel::FirstVisibleHair() const {
    // Null when no hair is visible; the hair setters then do nothing and the getters return their
    // defaults.
    const std::vector<CharacterItem*> hair = Character().VisibleHair();
    return hair.empty() ? nullptr : hair.front();
}

// Visits every level, not just the one on show, so a change of colour or texture holds when the
// level switches. A level without a mesh in that slot is skipped.
void KZPM3DModel::ForEachMesh(const CharacterItem& item, int slot, auto&& apply) {
    for (int level = 0; level < item.LevelCount(); ++level) {
        if (MeshRenderer* renderer = item.Renderer(level, slot))
            apply(*renderer);
    }
}

std::string KZPM3DModel::GetVisibleHair() const {
    const CharacterItem* hair = FirstVisibleHair();
    return hair ? hair->contentName : std::string();
}

void KZPM3DModel::SetVisibleHair(const std::string& hairName) {
    for (CharacterItem* hair : Character().Items(ItemKind::Hair)) {
        // Exactly the items of this name become visible; a name that no item has leaves all hair
        // hidden.
        hair->visible = hair->contentName == hairName;
        hair->ShowLevel(engine::Character::LevelFor(Character().LODValue()));
    }
}

void KZPM3DModel::SetHairColor(Color color) {
    if (const CharacterItem* hair = FirstVisibleHair())
        ForEachMesh(*hair, 0, [&](MeshRenderer& mesh) { mesh.material.baseColor = color; });
}

Color KZPM3DModel::GetHairColor() const {
    const CharacterItem* hair = FirstVisibleHair();
    // Level 0 can speak for the others because the setters write the same value to each level.
    const MeshRenderer* mesh = hair ? hair->Renderer(0, 0) : nullptr;
    return mesh ? mesh->material.baseColor : engine::kWhite;
}

void KZPM3DModel::SetHairParamGloss(float gloss) {
    if (const CharacterItem* hair = FirstVisibleHair())
        ForEachMesh(*hair, 0, [&](MeshRenderer& mesh) { mesh.material.gloss = gloss; });
}

float KZPM3DModel::GetHairParamGloss() const {
    const CharacterItem* hair = FirstVisibleHair();
    const MeshRenderer* mesh = hair ? hair->Renderer(0, 0) : nullptr;
    return mesh ? mesh->material.gloss : 0;
}

void KZPM3DModel::SetHairParamCutOff(float cutOff) {
    // The cutoff has a floor: 0 is stored, and read back, as 0.01.
    if (const CharacterItem* hair = FirstVisibleHair())
        ForEachMesh(*hair, 0, [&](MeshRenderer& mesh) { mesh.material.cutoff = std::max(cutOff, 0.01f); });
}

float KZPM3DModel::GetHairParamCutOff() const {
    const CharacterItem* hair = FirstVisibleHair();
    const MeshRenderer* mesh = hair ? hair->Renderer(0, 0) : nullptr;
    return mesh ? mesh->material.cutoff : 0;
}

// Skin and etc.

std::vector<MeshRenderer*> KZPM3DModel::BodySlots(eBaseMat material) const {
    std::vector<MeshRenderer*> slots;
    if (!mBody)
        return slots;
    for (int position = 0; position < mBody->LevelCount(); ++position) {
        // A position in the body's list is also its table column only while all levels are there.
        // After RemoveBodyLOD(2) the one remaining level sits at position 0 but still uses column
        // 2.
        const int column = activeLOD == -1 ? position : activeLOD;
        if (column < 0 || column > 3)
            continue;
        // Masking has no slot in columns 2 and 3, so at those levels the etc setters find nothing
        // to change and GetEtcColor gives white.
        if (const int slot = matIndex[material][column]; slot >= 0) {
            if (MeshRenderer* mesh = mBody->Renderer(position, slot))
                slots.push_back(mesh);
        }
    }
    return slots;
}

void KZPM3DModel::SetSkinMaterial(int skinIndex) {
    const Texture2D* texture = At(texRegisterSkin, skinIndex);
    if (!texture)
        return;
    // The texture goes to the head alone, while SetSkinColor tints head and body together so that
    // they match.
    for (MeshRenderer* mesh : BodySlots(Head))
        mesh->material.texture = *texture;
}

void KZPM3DModel::SetSkinColor(Color color) {
    for (eBaseMat material : {Head, Body}) {
        for (MeshRenderer* mesh : BodySlots(material))
            mesh->material.baseColor = color;
    }
}

Color KZPM3DModel::GetSkinColor() const {
    const engine::Material* body = Character().BodyMaterial();
    return body ? body->baseColor : engine::kWhite;
}

void KZPM3DModel::SetEtcMaterial(int index) {
    const Texture2D* texture = At(texRegisterETC, index);
    if (!texture)
        return;
    for (MeshRenderer* mesh : BodySlots(Masking))
        mesh->material.texture = *texture;
}

void KZPM3DModel::SetEtcColor(Color color) {
    for (MeshRenderer* mesh : BodySlots(Masking))
        mesh->material.baseColor = color;
}

Color KZPM3DModel::GetEtcColor() const {
    const std::vector<MeshRenderer*> slots = BodySlots(Masking);
    return slots.empty() ? engine::kWhite : slots.front()->material.baseColor;
}

// Clothing.

std::vector<CharacterItem*> KZPM3DModel::Clothing(const std::string& name, bool exact) const {
    std::vector<CharacterItem*> items = Character().Items(ItemKind::Clothing);
    std::erase_if(items, [&](const CharacterItem* item) {
        // An exact match compares the whole content name; otherwise the name may stand anywhere
        // within it, as "RU_Socks" does in a longer name.
        return exact ? item->contentName != name : item->contentName.find(name) == std::string::npos;
    });
    // An exact name stands for one item, so only the first of several namesakes is dressed.
    if (exact && items.size() > 1)
        items.resize(1);
    return items;
}

void KZPM3DModel::SetClothing_Shirts(const Texture2D& texDiffuse, const Texture2D& texNumber,
                                     Color clrNumber) {
    for (CharacterItem* shirt : Clothing("Rugby_Shirt", true))
        ForEachMesh(*shirt, 0, [&](MeshRenderer& mesh) { mesh.material.texture = texDiffuse; });
    // The number is a separate mesh in slot 1 of the shirt, so it can also be changed without
    // touching the fabric in slot 0.
    SetClothing_Shirts_Backnumber(texNumber, clrNumber);
}

void KZPM3DModel::SetClothing_Shirts_Backnumber(const Texture2D& texNumber, Color color) {
    for (CharacterItem* shirt : Clothing("Rugby_Shirt", true)) {
        ForEachMesh(*shirt, 1, [&](MeshRenderer& mesh) {
            mesh.material.texture = texNumber;
            mesh.material.baseColor = color;
        });
    }
}

void KZPM3DModel::SetClothing_Shorts(const Texture2D& texDiffuse) {
    for (CharacterItem* shorts : Clothing("MMA_Shorts", true))
        ForEachMesh(*shorts, 0, [&](MeshRenderer& mesh) { mesh.material.texture = texDiffuse; });
}

void KZPM3DModel::SetClothing_Socks(const Texture2D& texDiffuse) {
    for (CharacterItem* socks : Clothing("RU_Socks", false))
        ForEachMesh(*socks, 0, [&](MeshRenderer& mesh) { mesh.material.texture = texDiffuse; });
}

void KZPM3DModel::SetClothing_Shoes(const Texture2D& texDiffuse) {
    for (CharacterItem* boots : Clothing("RU_Boots", false))
        ForEachMesh(*boots, 0, [&](MeshRenderer& mesh) { mesh.material.texture = texDiffuse; });
}

void KZPM3DModel::SetClothing_Gloves(const Texture2D& texDiffuse) {
    for (CharacterItem* gloves : Clothing("LSGloves", false))
        ForEachMesh(*gloves, 0, [&](MeshRenderer& mesh) { mesh.material.texture = texDiffuse; });
}

void KZPM3DModel::SetVisibleClothingAll(bool visible) {
    for (CharacterItem* item : Character().Items(ItemKind::Clothing))
        Character().SetItemVisible(item->id, visible);
}

void KZPM3DModel::SetVisibleClothing(const std::string& meshName, bool visible) {
    // A partial name can reach several items: "RU_" takes in both socks and boots.
    for (CharacterItem* item : Clothing(meshName, false))
        Character().SetItemVisible(item->id, visible);
}

// Levels of detail.

void KZPM3DModel::RemoveBodyLOD(int iRemainIndex) {
    if (!mBody || !mBody->Level(iRemainIndex))
        return;
    // The kept level moves to position 0, which is why level 0 is shown below whatever index was
    // asked for.
    mBody->KeepOnlyLevel(iRemainIndex);
    activeLOD = iRemainIndex;
    // The skin's slot moves with the level: at the far levels the eyes take the near levels' skin slot.
    mBody->mainSlot = matIndex[Body][iRemainIndex];
    mBody->ShowLevel(0);
    // A model of one level is one of many, and draws as few meshes as it can.
    Character().combined = true;
    // The near levels are the preview's, where the hair's shine shows and is worth its own call.
    Character().glossApart = iRemainIndex <= 1;
}

void KZPM3DModel::RemoveHairLOD(int iRemainIndex) {
    // No record of the kept level is needed as it is for the body, because hair meshes use the
    // same slot at every level.
    for (CharacterItem* hair : Character().Items(ItemKind::Hair)) {
        hair->KeepOnlyLevel(iRemainIndex);
        hair->ShowLevel(0);
    }
}

void KZPM3DModel::RemoveClothLOD(int iRemainIndex) {
    for (CharacterItem* item : Character().Items(ItemKind::Clothing)) {
        item->KeepOnlyLevel(iRemainIndex);
        item->ShowLevel(0);
    }
}

void KZPM3DModel::SetEnableSelfShadow(bool bEnable) {
    // Covers clothing and body; hair items are not in the list and keep their setting.
    std::vector<CharacterItem*> items = Character().Items(ItemKind::Clothing);
    if (mBody)
        items.push_back(mBody.Get());
    for (CharacterItem* item : items) {
        for (MeshRenderer* mesh : item->GetObject().GetAllBelow<MeshRenderer>(true))
            mesh->receivesShadow = bEnable;
    }
}

void KZPM3DModel::UpdateLOD(const engine::Camera3D* camera) {
    if (activeLOD != -1 || !camera)
        return;
    const engine::Vec3 eye = engine::ToWorld(camera->GetObject())[3];
    const engine::Vec3 here = engine::ToWorld(Character().GetObject())[3];
    // The cap keeps the value at 1 - 0.99 = 0.01 or more, above the last default threshold of 0,
    // so some level is always found.
    const float distance = std::min(glm::distance(eye, here), 30.f);
    const float value = 1 - 0.033f * distance;
    for (int level = 0; level < 4; ++level) {
        // Thresholds fall from near to far and the first one below the value wins. With the
        // defaults, 10 m gives 0.67 and level 0, 20 m gives 0.34 and level 1, 25 m gives 0.175 and
        // level 2, 28 m gives 0.076 and level 3.
        if (lodLevel[level] < value) {
            tempLodLevel = level;
            break;
        }
    }
    if (tempLodLevel != curLodLevel) {
        // The character is given the value, not the level, and keeps the one from the moment of
        // the switch while the distance changes within a level.
        Character().SetLODValue(value);
        curLodLevel = tempLodLevel;
    }
}

ENGINE_COMPONENT(KZPJointCorrective, engine::Component) {}

ENGINE_COMPONENT(KZPM3DModel, engine::Component) {
    // The dummy is the one reference OnCreate does not look up for itself.
    ENGINE_FIELDS(m_trmHandDummy);
}

} // namespace prxm2
