#pragma once

#include <memory>
#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace engine {
class Surface;
}

namespace prxm2 {

/// The stands on which the shop's 3D models turn, each filmed by a camera of its own into a picture, on a
/// layer that no other camera sees. A stand is made when first used and films only while someone uses it.
namespace ShopModelStudio {

/// The layer of the models and their cameras.
constexpr int kLayer = 2;

/// The film of a model: "Pack1" to "Pack5", "Box1" to "Box3", "Coins1" to "Coins3" or "Membership". Null for
/// any other name.
std::shared_ptr<Surface> Use(std::string_view model);

/// Each Use is followed by one Release, after which a stand that nobody uses stops filming.
void Release(std::string_view model);

} // namespace ShopModelStudio

} // namespace prxm2
