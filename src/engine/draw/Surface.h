#pragma once

#include <memory>
#include <utility>

#include "engine/draw/Renderer.h"

namespace engine {

/// A picture made while the game runs: an image, or what a camera films. It can be made and passed around
/// without a graphics device, and gets its texture when first drawn, again from a renderer that is not the
/// one it was uploaded to last, as when the engine runs a second time.
class Surface {
public:
    /// Clear until it is drawn into.
    explicit Surface(Size size) : m_size(size) {}
    explicit Surface(Image image) : m_image(std::move(image)), m_size(m_image.size) {}

    Size GetSize() const { return m_size; }
    /// The pixels it was made from; empty for one that is drawn into.
    const Image& GetImage() const { return m_image; }

    Texture& TextureOn(Renderer& renderer) {
        if (!m_texture || m_uploadedTo != renderer.Serial()) {
            m_texture = renderer.MakeTexture(m_size);
            m_texture->Write(Size(0), m_image.IsEmpty() ? Image(m_size) : m_image);
            m_uploadedTo = renderer.Serial();
        }
        return *m_texture;
    }

private:
    Image m_image; ///< kept for another renderer; empty for one that is drawn into
    Size m_size;
    std::shared_ptr<Texture> m_texture;
    std::uint64_t m_uploadedTo = 0;
};

/// The surface that a camera films into. A copy starts without one, so that each clone of a template films
/// into a surface of its own.
class FilmedSurface {
public:
    FilmedSurface() = default;
    FilmedSurface(const FilmedSurface& /*other*/) {}
    FilmedSurface& operator=(const FilmedSurface& /*other*/) {
        m_surface.reset();
        return *this;
    }

    /// The same surface for as long as the size stays.
    const std::shared_ptr<Surface>& Of(Size size) {
        if (!m_surface || m_surface->GetSize() != size)
            m_surface = std::make_shared<Surface>(size);
        return m_surface;
    }

private:
    std::shared_ptr<Surface> m_surface;
};

} // namespace engine
