#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/Atlas.h"

struct FT_FaceRec_;

namespace engine {

/// One installed font file.
class Face {
public:
    /// Null when the system has no such family. Faces are opened once, and last for the run.
    static const Face* Find(const std::string& family, bool bold, bool italic);

    explicit Face(std::shared_ptr<FT_FaceRec_> face) : m_face(std::move(face)) {}

    bool Has(char32_t character) const;

    /// In white. `shift` moves it right by a fraction of a pixel.
    Raster Rasterize(std::uint32_t glyph, float pixelSize, float shift) const;

    /// The FreeType face, set to a size.
    FT_FaceRec_* AtSize(float pixelSize) const;
    const FT_FaceRec_* Handle() const { return m_face.get(); }

private:
    std::shared_ptr<FT_FaceRec_> m_face;
};

} // namespace engine
