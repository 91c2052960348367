/*
 * Picks a licence's look from the tables or, when the row found has an empty name, a plain one
 * built once and handed out by reference.
 */
#include "live/preview/PreviewLook.h"

#include "core/tables/GameTables.h"

namespace prxm2 {

const sDataPlayerCustomize& LookOrDefault(const GameTables& tables, int licence) {
    static const sDataPlayerCustomize kPlain{
        .szBodyType = "0",
        .szBodyOpt = "#E2AE85FF",
        .szHairName = "Crop",
        .szHairOpt = "#2E2018FF",
        .fHairOpt2 = 0.3f,
        .fHairOpt3 = 0.15f,
        .szEtc = "0",
    };
    const sDataPlayerCustomize& look = tables.GetPlayerCustomize(licence);
    return look.szName.empty() ? kPlain : look;
}

} // namespace prxm2
