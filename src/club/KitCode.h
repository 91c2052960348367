#pragma once

#include <array>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/EnumName.h"

namespace prxm2 {

enum class eUniformPos { Home, Away, GK, Num };

/// Kit ids, by `eUniformPos`.
using KitSet = std::array<int, Index(eUniformPos::Num)>;

/// Reads a kit code, which has three digits for each kit: its id + 100. A part that names no kit reads as
/// that part of "190191192", and so does every part of a code that is not nine long.
KitSet ParsingUniformParam(std::string_view szParam);

} // namespace prxm2
