#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw3d/Mesh.h"

namespace prxm2 {

/// The footballer's meshes, made in code once and shared by every model. Each is skinned to the
/// footballer's skeleton, in his T-pose, and carries the morphs that reach it, named as the core morphs.
namespace footballer {

constexpr int kLevels = 4;

/// The hair styles, as the looks name them.
inline const char* const kHairStyles[] = {"Crop", "SidePart", "Quiff",  "Buzz", "Curls",
                                          "Long", "Bun",      "Mohawk", "Afro"};

/// The core morph names, 425 of them: each shape of the face and body takes two, more and less of it.
const std::vector<std::string>& MorphNames();

/// The smile, a blend shape of the face.
inline constexpr const char* kSmile = "eCTRLHappy";

enum class Part { Eye, Skin, Head, Masking, Hair, Shirt, Number, Shorts, Socks, Boots, Gloves };

/// The mesh of a part at a level of detail, 0 the finest; `style` picks the hair.
std::shared_ptr<engine::Mesh> MeshOf(Part part, int level, int style = 0);

} // namespace footballer
} // namespace prxm2
