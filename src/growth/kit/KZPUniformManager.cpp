/*
 * Supplies the kit textures, the kit code and the list of kits a club can choose from. The
 * textures are painted into a function-local static on first use, and OnCreate copies its vectors
 * of shared pointers, so every instance refers to the same surfaces. The code and the list come
 * from static functions that don't touch the textures.
 */
#include "growth/kit/KZPUniformManager.h"

#include <algorithm>

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/kit/KitArt.h"

namespace prxm2 {
namespace {

constexpr int kCodeOffset = 100;
constexpr int kLastFreeKit = 99;

/// Every kit's textures and colours, painted once for the whole run.
struct KitTextures {
    std::vector<KZPUniformManager::Texture> shirts, shorts, socks, shoes, gloves, numbers;
    std::vector<Color> shirtColours, numberColours;

    KitTextures() {
        // Each pass adds one entry to all five vectors, so an index picks the same kit in each.
        for (const sKitColours& kit : KitColours()) {
            shirts.push_back(kitart::Shirt(kit));
            shorts.push_back(kitart::Shorts(kit));
            socks.push_back(kitart::Socks(kit));
            shirtColours.push_back(kit.shirt);
            numberColours.push_back(kit.number);
        }
        for (int style = 0; style < kitart::kBootStyles; ++style)
            shoes.push_back(kitart::Boots(style));
        for (int style = 0; style < kitart::kGloveStyles; ++style)
            gloves.push_back(kitart::Gloves(style));
        for (int number = 1; number <= kitart::kNumbers; ++number)
            numbers.push_back(kitart::Number(number));
    }
};

const KitTextures& Textures() {
    static const KitTextures textures;
    return textures;
}

} // namespace

void KZPUniformManager::OnCreate() {
    const KitTextures& art = Textures();
    m_texShirts = art.shirts;
    m_clrShirts = art.shirtColours;
    m_clrNumber = art.numberColours;
    m_texShorts = art.shorts;
    m_texSocks = art.socks;
    m_texShoes = art.shoes;
    m_texGlove = art.gloves;
    m_texNumber = art.numbers;
}

KZPUniformManager::Texture KZPUniformManager::GetNumTex(int number) {
    const std::vector<Texture>& numbers = inst().m_texNumber;
    if (numbers.empty())
        return nullptr;
    // Number 1 takes element 0, and so does 0; 150 takes the last element.
    return numbers[std::clamp(number - 1, 0, static_cast<int>(numbers.size()) - 1)];
}

std::string KZPUniformManager::MakeUniformParam(int iHome, int iAway, int iGK) {
    // The offset gives ids from 0 to 899 three digits with no leading zero, so the code survives
    // being parsed as a number: 3, 12 and 90 make 103112190.
    return Format("{0:D3}{1:D3}{2:D3}", iHome + kCodeOffset, iAway + kCodeOffset, iGK + kCodeOffset);
}

std::vector<int> KZPUniformManager::AvailableKits(std::span<const bool> owned) {
    std::vector<int> kits;
    for (int bit = 0; bit < std::ssize(owned); ++bit) {
        if (owned[bit])
            kits.push_back(bit + 1);
    }
    // Ids whose table entry has an iID of 0 are left out, so 90 to 99 may have gaps.
    for (int kit = kFirstFreeKit; kit <= kLastFreeKit; ++kit) {
        if (KZPDataManager::inst().GetUniform(kit).iID != 0)
            kits.push_back(kit);
    }
    return kits;
}

std::string KZPUniformManager::KitSprite(int uniformID) {
    return Format("Uniform{0}", uniformID);
}

ENGINE_COMPONENT(KZPUniformManager, Component) {}

} // namespace prxm2
