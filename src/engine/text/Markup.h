#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct ColoredText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors; ///< of each character; empty when the text has no tag
};

/// Reads the colour tags "[RRGGBB]" and "[RRGGBBAA]", which nest, and "[-]", which ends the newest. Any
/// other bracket is ordinary text.
ColoredText ParseMarkup(std::string_view text);

/// The text as a reader sees it.
std::string StripMarkup(std::string_view text);

} // namespace engine
