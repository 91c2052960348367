/*
 * Turns a kit code into three kit ids, starting from the defaults and replacing only those that
 * the kit table confirms.
 */
#include "club/KitCode.h"

#include "core/KZPDataManager.h"

namespace prxm2 {

KitSet ParsingUniformParam(std::string_view szParam) {
    constexpr size_t kDigits = 3;
    constexpr int kCodeOffset = 100;

    KitSet kits{90, 91, 92};
    if (szParam.size() != kDigits * kits.size())
        return kits;
    for (size_t slot = 0; slot < kits.size(); ++slot) {
        const auto code = TryParseInt(szParam.substr(kDigits * slot, kDigits));
        // "250" becomes kit 150 if the table has it.
        if (code && KZPDataManager::inst().m_mapUniform.contains(*code - kCodeOffset))
            kits[slot] = *code - kCodeOffset;
    }
    return kits;
}

} // namespace prxm2
