// Stand-in until the owner's version lands.
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/anim3d/Animator.h"
#include "engine/draw/Surface.h"
#include "engine/draw3d/Camera3D.h"

namespace prxm2 {

class KZPM3DModel : public Component {
public:
    static constexpr int kMorphCount = 425;

    struct Character {
        void SetLODValue(float) {}
        Character* operator->() { return this; }
        explicit operator bool() const { return true; }
    };

    int activeLOD = -1;
    Character mManager;
    bool isDirty = false;
    Ref<Object> m_trmHandDummy;

    Animator* GetAnimator() const { return GetObject().Get<Animator>(); }
    void MakeDirty() { isDirty = true; }

    float GetMorphValue(int) const { return 0; }
    bool SetMorphValue(float, int idx) { return idx >= 0 && idx < kMorphCount; }
    void ResetAllMorphs() {}

    void SetVisibleHair(const std::string&) {}
    void SetHairColor(Color) {}
    void SetHairParamGloss(float) {}
    void SetHairParamCutOff(float) {}
    void SetSkinMaterial(int) {}
    void SetSkinColor(Color) {}
    void SetEtcMaterial(int) {}

    void SetClothing_Shirts(std::shared_ptr<Surface>, std::shared_ptr<Surface>, Color) {}
    void SetClothing_Shorts(std::shared_ptr<Surface>) {}
    void SetClothing_Socks(std::shared_ptr<Surface>) {}
    void SetClothing_Shoes(std::shared_ptr<Surface>) {}
    void SetClothing_Gloves(std::shared_ptr<Surface>) {}
    void SetVisibleClothingAll(bool) {}
    void SetVisibleClothing(const std::string&, bool) {}

    void RemoveBodyLOD(int index) { activeLOD = index; }
    void RemoveHairLOD(int) {}
    void RemoveClothLOD(int) {}
    void SetEnableSelfShadow(bool) {}
    void UpdateLOD(Camera3D*) {}
};

} // namespace prxm2
