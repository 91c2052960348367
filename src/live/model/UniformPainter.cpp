/*
 * Looks up each of a kit's five indices in the shared kit manager, puts the pieces found on the
 * model and returns the shirt's colour.
 */
#include "live/model/UniformPainter.h"

#include "growth/kit/KZPUniformManager.h"
#include "live/model/KZPM3DModel.h"

namespace prxm2 {
namespace {

// With three entries, index 2 gives the last one; -1 and 3 give null. The pointer goes stale if
// the vector reallocates.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

} // namespace

Color UniformPainter::Dress(KZPM3DModel& model, const sKitDressing& kit) {
    const KZPUniformManager& kits = KZPUniformManager::inst();
    const std::array<int, 5>& m = kit.iMatIndex;
    if (const Texture2D* shirt = At(kits.m_texShirts, m[0])) {
        // The shirt's index also picks the number's colour, but that list may be shorter, hence
        // the fallback to white.
        const Color* number = At(kits.m_clrNumber, m[0]);
        model.SetClothing_Shirts(*shirt, KZPUniformManager::GetNumTex(kit.iNumber),
                                 number ? *number : kWhite);
    }
    if (const Texture2D* shorts = At(kits.m_texShorts, m[1]))
        model.SetClothing_Shorts(*shorts);
    if (const Texture2D* socks = At(kits.m_texSocks, m[2]))
        model.SetClothing_Socks(*socks);
    if (const Texture2D* shoes = At(kits.m_texShoes, m[3]))
        model.SetClothing_Shoes(*shoes);
    if (const Texture2D* gloves = At(kits.m_texGlove, m[4]); gloves && kit.bGoalkeeper)
        model.SetClothing_Gloves(*gloves);
    // Looked up apart from the texture, so a colour can come back even when no shirt was set.
    const Color* colour = At(kits.m_clrShirts, m[0]);
    return colour ? *colour : kWhite;
}

UniformPainter& UniformPainter::Shared() {
    static UniformPainter painter;
    return painter;
}

} // namespace prxm2
