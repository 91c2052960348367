#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Surface.h"

namespace prxm2 {

/// The colours and front pattern of one kit, as the kit pictures draw it.
struct sKitColours {
    int id = 0;
    std::string pattern; ///< "plain", "stripes", "hoops", ...
    engine::Color shirt, trim, shorts, socks, number;
};

/// Every kit of tables/Kits.json, in its order: a kit's position there is its material index. Read once.
const std::vector<sKitColours>& KitColours();

/// The 3D kit textures, painted for the footballer's meshes. The shirt's texture holds the body above its
/// lowest fifth, and the sleeves in that fifth; the front pattern is seen from the front as the kit picture
/// draws it, and wraps round to the back.
namespace kitart {

constexpr int kBootStyles = 4;
constexpr int kGloveStyles = 4;
constexpr int kNumbers = 99;

std::shared_ptr<engine::Surface> Shirt(const sKitColours& kit);
std::shared_ptr<engine::Surface> Shorts(const sKitColours& kit);
std::shared_ptr<engine::Surface> Socks(const sKitColours& kit);
std::shared_ptr<engine::Surface> Boots(int style);
std::shared_ptr<engine::Surface> Gloves(int style);
/// White digits on clear, to be drawn in the kit's number colour; 1 to 99.
std::shared_ptr<engine::Surface> Number(int number);

/// Whether the trim colour lies at a point of a pattern's front, on a square of 100 (x to the viewer's
/// right, y down from the collar).
bool TrimAt(const std::string& pattern, engine::Vec2 point);

} // namespace kitart
} // namespace prxm2
