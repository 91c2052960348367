/*
 * Converts colours and reworks pixels on the CPU. Pixels hold premultiplied alpha, which lets them
 * be averaged and faded by plain arithmetic on all four channels.
 */
#include "engine/draw/Image.h"

#include <algorithm>

namespace engine {

Pixel ToPixel(Color color) {
    const glm::vec4 straight = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    // The 0.5 rounds to nearest: full red at half alpha becomes 128, 0, 0, 128.
    return Pixel(glm::vec4(Vec3(straight) * straight.a, straight.a) * 255.f + 0.5f);
}

Image Image::Cropped(Size corner, Size partSize) const {
    Image part(partSize);
    for (int y = 0; y < partSize.y && !IsEmpty(); ++y) {
        // Positions outside the image repeat its nearest edge pixel, so a corner of -1 with a size
        // 2 larger adds a border of one pixel.
        for (int x = 0; x < partSize.x; ++x)
            part.At(x, y) =
                At(std::clamp(corner.x + x, 0, size.x - 1), std::clamp(corner.y + y, 0, size.y - 1));
    }
    return part;
}

Image Image::Shrunk(Size newSize) const {
    Image result(newSize);
    const Vec2 step = Vec2(size) / Vec2(newSize);
    for (int y = 0; y < newSize.y; ++y) {
        for (int x = 0; x < newSize.x; ++x) {
            const Rect area = Rect::At(Vec2(x, y) * step, step);
            const Size end = glm::min(Size(glm::ceil(area.max)), size);
            glm::vec4 sum(0);
            for (int row = static_cast<int>(area.min.y); row < end.y; ++row) {
                for (int column = static_cast<int>(area.min.x); column < end.x; ++column) {
                    // Each source pixel counts by the area covered. From 3 pixels to 2, the step
                    // is 1.5, so the first result takes all of pixel 0 and half of pixel 1.
                    const Rect covered = area.Intersection(Rect::At(Vec2(column, row), Vec2(1)));
                    sum += glm::vec4(At(column, row)) * covered.Width() * covered.Height();
                }
            }
            result.At(x, y) = Pixel(glm::min(sum / (step.x * step.y) + 0.5f, 255.f));
        }
    }
    return result;
}

void Image::RoundCorners(float radius) {
    const Vec2 half = Vec2(size) / 2.f;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float distance = RoundedRectDistance(Vec2(x, y) + 0.5f - half, half, radius);
            // Coverage falls from 1 to 0 over the one pixel around the edge, which smooths it.
            At(x, y) = Pixel(glm::vec4(At(x, y)) * std::clamp(0.5f - distance, 0.f, 1.f));
        }
    }
}

float RoundedRectDistance(Vec2 point, Vec2 halfSize, float radius) {
    radius = std::min({radius, halfSize.x, halfSize.y});
    // Measured from the centre of the corner's circle. With half sizes of 10 and a radius of 4,
    // the point (10, 0) gives (4, -6) and a distance of 0, on the edge; inside is negative.
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

} // namespace engine
