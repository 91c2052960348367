#pragma once

#include "live/players/KitDressing.h"

namespace prxm2 {

/// Dresses a model in a kit from the kit manager's textures and colours: shirt and back number, shorts,
/// socks, boots, and gloves for a goalkeeper. An index outside its array leaves that piece as it was.
class UniformPainter : public KitPainter {
public:
    Color Dress(KZPM3DModel& model, const sKitDressing& kit) override;

    /// The one the game connects.
    static UniformPainter& Shared();
};

} // namespace prxm2
