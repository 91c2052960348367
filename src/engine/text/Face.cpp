/*
 * Finds installed fonts through fontconfig and turns their glyphs into images with FreeType. A
 * family and style lead to a file name, and the Library in the run's state opens the file and
 * hands out a pointer to its face. FreeType keeps the current size inside that shared face, so
 * AtSize must come right before each use that depends on it.
 */
#include "engine/text/Face.h"

#include <map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/Log.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* AsFcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// Fontconfig always finds something, so a match of another family means that this one is missing.
std::optional<std::string> FindFile(const std::string& family, bool bold, bool italic) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, AsFcText(family));
    FcPatternAddString(wanted.get(), FC_FONTFORMAT, AsFcText("TrueType"));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    // Only the family is compared: weight and slant are wishes, and a family without a bold file
    // still matches with another of its files.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
        FcStrCmpIgnoreCase(matchedFamily, AsFcText(family)) != 0 ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The text belongs to `match`, so it is copied out before the pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

class Library {
public:
    Library() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        m_library.reset(library);
    }

    // A map never moves its elements, so the returned pointers survive later openings. A file that
    // fails to open is not stored, and the next call tries it again.
    const Face* Open(const std::string& file) {
        auto found = m_faces.find(file);
        if (FT_Face face = nullptr;
            found == m_faces.end() && FT_New_Face(m_library.get(), file.c_str(), 0, &face) == 0)
            found = m_faces.emplace(file, Face({face, FT_Done_Face})).first;
        return found == m_faces.end() ? nullptr : &found->second;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    // Declared after m_library, so that the faces go before the library that they belong to.
    std::map<std::string, Face> m_faces;
};

} // namespace

const Face* Face::Find(const std::string& family, bool bold, bool italic) {
    const std::optional<std::string> file = FindFile(family, bold, italic);
    const Face* face = file ? RunState<Library>().Open(*file) : nullptr;
    if (!face)
        WriteLog(LogLevel::Warning, "the font " + family + " is not installed");
    return face;
}

bool Face::Has(char32_t character) const {
    return FT_Get_Char_Index(m_face.get(), character) != 0;
}

FT_FaceRec_* Face::AtSize(float pixelSize) const {
    // At 72 dots per inch a point is a pixel, and width 0 means the same as the height: 12.25
    // pixels are passed as 784.
    FT_Set_Char_Size(m_face.get(), 0, static_cast<FT_F26Dot6>(pixelSize * kSubpixels), 72, 72);
    return m_face.get();
}

Raster Face::Rasterize(std::uint32_t glyph, float pixelSize, float shift) const {
    FT_Face face = AtSize(pixelSize);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_Outline_Translate(&face->glyph->outline, static_cast<FT_Pos>(shift * kSubpixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || face->glyph->bitmap.rows == 0)
        return {};

    // A clear border keeps the edges soft when the glyph is scaled or turned.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const Size size(bitmap.width, bitmap.rows);
    // FreeType counts bitmap_top upwards from the baseline, hence the sign. A 10 by 12 bitmap with
    // left 1 and top 12 gives a 12 by 14 image at (0, -13).
    Raster raster{Image(size + 2), Size(face->glyph->bitmap_left, -face->glyph->bitmap_top) - 1};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            raster.image.At(x + 1, y + 1) = Pixel(bitmap.buffer[y * bitmap.pitch + x]);
    }
    return raster;
}

} // namespace engine
