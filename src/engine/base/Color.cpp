/*
 * Reads a hex colour by packing its digits into one 32-bit number and slicing that into four
 * channels.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) ||
        std::from_chars(digits.data(), last, value, 16).ptr != last)
        return std::nullopt;
    // Without alpha digits the colour is opaque: FF8000 becomes FF8000FF.
    if (digits.size() == 6)
        value = value << 8 | 0xFF;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace engine
