#include "growth/kit/KZPUniformManager.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"

namespace prxm2 {
namespace {

constexpr int kCodeOffset = 100;
constexpr int kLastFreeKit = 99;

} // namespace

std::string KZPUniformManager::MakeUniformParam(int iHome, int iAway, int iGK) {
    return Format("{0:D3}{1:D3}{2:D3}", iHome + kCodeOffset, iAway + kCodeOffset, iGK + kCodeOffset);
}

std::vector<int> KZPUniformManager::AvailableKits(std::span<const bool> owned) {
    std::vector<int> kits;
    for (int bit = 0; bit < std::ssize(owned); ++bit) {
        if (owned[bit])
            kits.push_back(bit + 1);
    }
    for (int kit = kFirstFreeKit; kit <= kLastFreeKit; ++kit) {
        if (KZPDataManager::inst().GetUniform(kit).iID != 0)
            kits.push_back(kit);
    }
    return kits;
}

std::string KZPUniformManager::KitSprite(int uniformID) {
    return Format("Uniform{0}", uniformID);
}

} // namespace prxm2
