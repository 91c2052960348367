/*
 * Decodes PNG, JPEG and SVG data held in memory, and encodes images as PNG, through SDL_image.
 * Image pixels carry colour premultiplied by alpha: ToImage multiplies on the way in, and
 * EncodePng divides on the way out.
 */
#include <cstring>

#include <SDL_image.h>

#include "engine/draw/Image.h"
#include "engine/sdl/Subsystem.h"

namespace engine {
namespace {

// The stream reads the caller's bytes in place, so they must outlive it.
SdlHandle<SDL_RWops> Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
            [](SDL_RWops* stream) { SDL_RWclose(stream); }};
}

/// Takes the surface over.
std::optional<Image> ToImage(SDL_Surface* loaded) {
    const SdlHandle<SDL_Surface> original(loaded, SDL_FreeSurface);
    // Null after a failed load as well as a failed conversion, so one check covers both.
    const SdlHandle<SDL_Surface> surface(
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!surface)
        return std::nullopt;
    Image image({surface->w, surface->h});
    // Copies row by row, since the surface's pitch may be wider than the tightly packed w * 4 of
    // the image.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface->w * 4);
    for (Pixel& pixel : image.pixels) {
        // Red 200 at alpha 128 becomes 200 * 128 / 255 = 100. The ints keep the product from
        // overflowing a byte.
        if (pixel.a < 255)
            pixel = Pixel(glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a);
    }
    return image;
}

} // namespace

std::optional<Image> DecodeImage(std::string_view bytes) {
    const auto stream = Reading(bytes);
    // The format tests put the stream back where it was, so the loader starts at the first byte.
    if (stream && IMG_isPNG(stream.get()))
        return ToImage(IMG_LoadPNG_RW(stream.get()));
    if (stream && IMG_isJPG(stream.get()))
        return ToImage(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Image> RasterizeSvg(std::string_view text, Size size) {
    const auto stream = Reading(text);
    return stream ? ToImage(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)) : std::nullopt;
}

std::string EncodePng(const Image& image) {
    std::vector<Pixel> straight = image.pixels;
    for (Pixel& pixel : straight) {
        // Red 100 at alpha 128 returns as 199, the divisions having dropped fractions. Alpha 0 is
        // left out as it would divide by zero, and the min holds a colour larger than its alpha to
        // 255.
        if (pixel.a > 0 && pixel.a < 255)
            pixel = Pixel(glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a);
    }
    // The surface borrows the pixels of `straight`, which must stay alive and unresized until the
    // save is done.
    const SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.size.x, image.size.y, 32, image.size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    // Room for pixels that do not compress at all, with their filter bytes and the chunks around them.
    std::string bytes(straight.size() * 6 + 4096, '\0');
    const SdlHandle<SDL_RWops> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())),
                                      [](SDL_RWops* each) { SDL_RWclose(each); });
    if (image.IsEmpty() || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        return {};
    // The stream's position after saving is the length of the PNG, so the unused room is cut off.
    bytes.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace engine
