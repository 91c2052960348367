#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim3d/Animator.h"
#include "engine/character/Character.h"
#include "engine/draw/Surface.h"
#include "engine/draw3d/Camera3D.h"

namespace prxm2 {

using Texture2D = std::shared_ptr<engine::Surface>;

/// Switches the joint-corrective shapes of a character on or off. Our characters need none, so it only keeps
/// the switch; a model enables it exactly while KZPM3DModel::g_bUseJCT is set.
class KZPJointCorrective : public engine::Component {};

/// One 3D footballer: his face and body (morph values), hair, skin and "etc" (beard) materials and colours,
/// the five kit items with the back number, and his level of detail. It sits on the root of a character,
/// whose first child carries the body. Every change is made on this model's own materials.
class KZPM3DModel : public engine::Component {
public:
    enum eBaseMat { Eye = 0, Body = 1, Head = 2, Masking = 3 };

    /// The body's material slot of each base material at each level of detail; -1 where a level has none.
    static constexpr std::array<std::array<int, 4>, 4> matIndex{{
        {0, 1, 1, 1},   // Eye
        {1, 0, 0, 0},   // Body
        {2, 2, 2, 2},   // Head
        {3, 3, -1, -1}, // Masking
    }};

    int activeLOD = -1;                     ///< the one level kept by RemoveBodyLOD; -1 while all are there
    std::vector<Texture2D> texRegisterSkin; ///< by the skin index of a look
    std::vector<Texture2D> texRegisterETC;  ///< by the etc index of a look
    /// Where a held ball is drawn: a child of the model that follows its "BallHold" bone.
    engine::Ref<engine::Object> m_trmHandDummy;
    engine::Ref<engine::Character> mManager;
    engine::Ref<engine::CharacterItem> mBody;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<KZPJointCorrective> mJCT;
    std::array<float, 4> lodLevel{0.5f, 0.25f, 0.125f, 0};
    int curLodLevel = 0;
    bool isDirty = false;
    int tempLodLevel = 0;
    bool bChagneMorphs = false;
    static inline bool g_bUseJCT = true;

    KZPM3DModel() = default;
    /// A clone of a model plays a controller of its own from the moment it is made, as soon as its
    /// animator is copied before it (the footballer's template adds the animator first).
    KZPM3DModel(const KZPM3DModel& original);
    KZPM3DModel& operator=(const KZPM3DModel&) = delete;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    engine::Character* GetManager() const { return mManager.Get(); }
    engine::Animator* GetAnimator() const { return mAnimator.Get(); }
    int CurrentLODLevel() const { return curLodLevel; }
    void MakeDirty() { isDirty = true; }

    // Morphs, by the position in the character's core list.
    float GetMorphValue(int idx) const;
    bool SetMorphValue(float morphValue, int idx);
    void GetMorphValueAll(std::span<float> morphValues) const;
    void SetMorphValueAll(std::span<const float> morphValues);
    void ResetAllMorphs();

    // Hair: the first visible hair item.
    std::string GetVisibleHair() const; ///< empty when none is visible
    void SetVisibleHair(const std::string& hairName);
    void SetHairColor(engine::Color color);
    engine::Color GetHairColor() const;
    void SetHairParamGloss(float gloss);
    float GetHairParamGloss() const;
    void SetHairParamCutOff(float cutOff);
    float GetHairParamCutOff() const;

    // Skin and etc. An index outside the textures changes nothing.
    void SetSkinMaterial(int skinIndex);
    void SetSkinColor(engine::Color color);
    engine::Color GetSkinColor() const;
    void SetEtcMaterial(int index);
    void SetEtcColor(engine::Color color);
    engine::Color GetEtcColor() const;

    // Clothing, matched by content name.
    void SetClothing_Shirts(const Texture2D& texDiffuse, const Texture2D& texNumber, engine::Color clrNumber);
    void SetClothing_Shirts_Backnumber(const Texture2D& texNumber, engine::Color color);
    void SetClothing_Shorts(const Texture2D& texDiffuse);
    void SetClothing_Socks(const Texture2D& texDiffuse);
    void SetClothing_Shoes(const Texture2D& texDiffuse);
    void SetClothing_Gloves(const Texture2D& texDiffuse);
    void SetVisibleClothingAll(bool visible);
    void SetVisibleClothing(const std::string& meshName, bool visible);

    // Levels of detail.
    void RemoveBodyLOD(int iRemainIndex);
    void RemoveHairLOD(int iRemainIndex);
    void RemoveClothLOD(int iRemainIndex);
    void SetEnableSelfShadow(bool bEnable);
    /// Picks the level for the camera's distance, and calls the character only when it changes.
    void UpdateLOD(const engine::Camera3D* camera);

private:
    /// Gives the animator the footballer's controller, when it has none.
    void GiveController();
    engine::Character& Character() const;
    engine::CharacterItem* FirstVisibleHair() const;
    /// The body's meshes with the material of that base material, at the level each stands for.
    std::vector<engine::MeshRenderer*> BodySlots(eBaseMat material) const;
    std::vector<engine::CharacterItem*> Clothing(const std::string& name, bool exact) const;
    static void ForEachMesh(const engine::CharacterItem& item, int slot, auto&& apply);
};

} // namespace prxm2
