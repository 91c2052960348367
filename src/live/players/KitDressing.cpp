/*
 * Works out which kit and number a player wears, then hands the result to the connected painter.
 */
#include "live/players/KitDressing.h"

#include "club/KitCode.h"
#include "core/KZPDataManager.h"

namespace prxm2 {

sKitDressing ChooseKit(const std::string& kitCode, eKZPPosition position, int backNumber, int tableNumber) {
    const KitSet kits = ParsingUniformParam(kitCode);
    sKitDressing kit;
    kit.bGoalkeeper = position == eKZPPosition::GK;
    kit.iUniformID = kits[Index(kit.bGoalkeeper ? eUniformPos::GK : eUniformPos::Home)];
    // The materials are looked up by the kit id, so that id must be chosen first.
    kit.iMatIndex = KZPDataManager::inst().GetUniform(kit.iUniformID).iMatIndex;
    kit.iNumber = backNumber != 0 ? backNumber : tableNumber;
    return kit;
}

Color DressKit(KZPM3DModel& model, const sKitDressing& kit) {
    KitPainter* painter = KitPainter::Connected();
    // With no painter connected the model is left untouched.
    return painter ? painter->Dress(model, kit) : Color{};
}

} // namespace prxm2
