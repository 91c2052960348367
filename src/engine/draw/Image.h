#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Red, green and blue already multiplied by alpha, as everything is drawn.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

/// Pixels in memory, row by row from the top.
struct Image {
    Size size{0};
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(Size imageSize)
        : size(imageSize), pixels(static_cast<size_t>(size.x) * size.y, Pixel(0)) {}

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    /// A part of the image. Where that reaches outside, the edge pixels repeat.
    Image Cropped(Size corner, Size partSize) const;

    /// Each new pixel is the average of the area that it covers.
    Image Shrunk(Size newSize) const;

    /// Keeps only what lies inside a rectangle with rounded corners that fills the image.
    void RoundCorners(float radius);
};

/// The distance from the edge of a rounded rectangle centred on the origin; negative inside.
float RoundedRectDistance(Vec2 point, Vec2 halfSize, float radius);

/// Reads a PNG or JPEG file's bytes. Gives nothing for anything else.
std::optional<Image> DecodeImage(std::string_view bytes);

/// The size that such a file declares, without decoding it. Ask first when the bytes come from outside.
std::optional<Size> PeekImageSize(std::string_view bytes);

/// Draws an SVG document as large as fits in `size`.
std::optional<Image> RasterizeSvg(std::string_view text, Size size);

/// The bytes of a PNG file; empty on failure.
std::string EncodePng(const Image& image);

} // namespace engine
