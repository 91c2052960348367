#pragma once

#include <array>
#include <memory>
#include <string>

#include "club/SquadEnums.h"
#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/scene/RunState.h"

namespace prxm2 {

class KZPM3DModel;

/// What a player wears: the kit his side carries for his position, and the number on his back.
struct sKitDressing {
    int iUniformID = 0;
    std::array<int, 5> iMatIndex{}; ///< shirt, shorts, socks, shoes, gloves
    int iNumber = 0;
    bool bGoalkeeper = false;
};

/// Goalkeepers wear the code's goalkeeper kit and everybody else its first one. The back number is the one
/// the user gave him, or his shirt number in the player table when he has none.
sKitDressing ChooseKit(const std::string& kitCode, eKZPPosition position, int backNumber, int tableNumber);

/// Puts the kit's textures on a model and gives the kit's colour. The kit manager, which holds the art,
/// provides it; until then a model keeps the textures it has and the colour is white.
class KitPainter {
public:
    virtual ~KitPainter() = default;
    virtual Color Dress(KZPM3DModel& model, const sKitDressing& kit) = 0;

    static KitPainter*& Connected() { return RunState<Slot>().painter; }

private:
    struct Slot {
        KitPainter* painter = nullptr;
    };
};

/// Dresses the model by the connected painter, and gives the kit's colour.
Color DressKit(KZPM3DModel& model, const sKitDressing& kit);

} // namespace prxm2
