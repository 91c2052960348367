#include "engine/draw/Image.h"

namespace engine {
namespace {

/// The big-endian number at a position; 0 when the bytes end before it does.
std::uint32_t NumberAt(std::string_view bytes, size_t position, size_t length) {
    std::uint32_t number = 0;
    if (position + length <= bytes.size()) {
        for (const unsigned char byte : bytes.substr(position, length))
            number = number << 8 | byte;
    }
    return number;
}

Size PngSize(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (!bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv))
        return Size(0);
    return Size(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
}

// Only segments that carry their length may come before the frame header. A decoder steps over the other
// markers differently, and could then find another header than this walk does.
Size JpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8"))
        return Size(0);
    for (size_t at = 2;; at += 2 + NumberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = NumberAt(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return Size(NumberAt(bytes, at + 7, 2), NumberAt(bytes, at + 5, 2));
        const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool isNote = (marker >= 0xFFE0 && marker <= 0xFFEF) || marker == 0xFFFE;
        if (!isTable && !isNote)
            return Size(0);
    }
}

} // namespace

std::optional<Size> PeekImageSize(std::string_view bytes) {
    for (const Size size : {PngSize(bytes), JpegSize(bytes)}) {
        if (size.x > 0 && size.y > 0)
            return size;
    }
    return std::nullopt;
}

} // namespace engine
