/*
 * Words a reward in one of two forms, chosen by whether its id is a currency's.
 */
#include "core/RewardText.h"

#include "core/KZPColorManager.h"
#include "engine/base/Format.h"

namespace prxm2 {

std::string RewardText(int itemId, std::string_view count, std::string_view name) {
    const KZPColorManager& colours = KZPColorManager::inst();
    // The cast uses the id itself as the colour, so eCLR's values must match the currency ids.
    if (IsCurrency(itemId))
        return colours.SetColor(static_cast<eCLR>(itemId), Format("{0} {1}", count, name));
    return Format("{0} x{1}", colours.SetColor(eCLR::item, name), count);
}

std::string RewardText(int itemId, int count, std::string_view name) {
    return RewardText(itemId, std::to_string(count), name);
}

} // namespace prxm2
