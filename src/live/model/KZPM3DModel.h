// Stand-in until the owner's version lands.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/draw/Surface.h"
#include "engine/scene/Object.h"

namespace prxm2 {

class KZPM3DModel : public Component {
public:
    static constexpr int kMorphCount = 425;

    std::vector<std::shared_ptr<Surface>> texRegisterSkin;
    std::vector<std::shared_ptr<Surface>> texRegisterETC;

    std::map<int, float> morphs;
    std::map<std::string, float, std::less<>> blendShapes;
    std::map<std::string, bool, std::less<>> clothingVisible;
    std::string hair;
    Color hairColor = kWhite, skinColor = kWhite, numberColor = kWhite;
    float gloss = 0, cutoff = 0;
    int skin = -1, etc = -1;
    std::shared_ptr<Surface> shirt, number, shorts, socks, shoes, gloves;
    int dirty = 0;

    void MakeDirty() { ++dirty; }
    void ResetAllMorphs() { morphs.clear(); }
    bool SetMorphValue(float value, int idx) {
        if (idx < 0 || idx >= kMorphCount)
            return false;
        if (value > 0)
            morphs[idx] = value;
        return true;
    }
    void SetVisibleHair(const std::string& name) { hair = name; }
    void SetHairColor(Color color) { hairColor = color; }
    void SetHairParamGloss(float value) { gloss = value; }
    void SetHairParamCutOff(float value) { cutoff = value; }
    void SetSkinMaterial(int index) { skin = index; }
    void SetSkinColor(Color color) { skinColor = color; }
    void SetEtcMaterial(int index) { etc = index; }
    void SetClothing_Shirts(std::shared_ptr<Surface> diffuse, std::shared_ptr<Surface> texNumber,
                            Color color) {
        shirt = std::move(diffuse);
        SetClothing_Shirts_Backnumber(std::move(texNumber), color);
    }
    void SetClothing_Shirts_Backnumber(std::shared_ptr<Surface> texNumber, Color color) {
        number = std::move(texNumber);
        numberColor = color;
    }
    void SetClothing_Shorts(std::shared_ptr<Surface> diffuse) { shorts = std::move(diffuse); }
    void SetClothing_Socks(std::shared_ptr<Surface> diffuse) { socks = std::move(diffuse); }
    void SetClothing_Shoes(std::shared_ptr<Surface> diffuse) { shoes = std::move(diffuse); }
    void SetClothing_Gloves(std::shared_ptr<Surface> diffuse) { gloves = std::move(diffuse); }
    void SetVisibleClothing(std::string_view name, bool visible) {
        clothingVisible[std::string(name)] = visible;
    }
    void SetBlendShape(std::string_view name, float weight) { blendShapes[std::string(name)] = weight; }
};

} // namespace prxm2
