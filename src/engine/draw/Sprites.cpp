/*
 * Finds art by name in one table, which starts with the pictures and lists in the sprites folder
 * and grows as other names are asked for. Find calls Make only for a name that is not in the
 * table, so a picture there hides an icon, shape or source of the same name. Failures are kept as
 * null entries, which spares repeated searches until AddSource removes them.
 */
#include "engine/draw/Sprites.h"

#include "engine/base/Files.h"
#include "engine/draw/Art.h"
#include "engine/scene/RunState.h"
#include "engine/scene/Values.h"
#include "engine/xml/Theme.h"

namespace engine {
namespace {

constexpr std::string_view kIconPrefix = "icon:";

/// A colour, or two for a gradient.
Paint ReadPaint(const XmlNode& node, std::string_view name) {
    const auto colors = node.Get(name, std::vector{kClear});
    // A single colour is both front and back, which makes a plain paint.
    return {colors.front(), colors.back(), node.Get("across", false) ? kX : kY};
}

ShapeStyle ReadShape(const XmlNode& node) {
    return {node.Get("radius", 0.f),   ReadPaint(node, "fill"), node.Get("border", 0.f),
            ReadPaint(node, "line"),   node.Get("blur", 0.f),   node.Get("drop", 0.f),
            node.Get("shadow", kClear)};
}

PictureOptions ReadPictureOptions(const XmlNode& node) {
    PictureOptions options{.round = node.Get("round", false), .slice = node.Get("slice", 0.f)};
    if (node.Find("crop")) {
        const auto crop = ParseValue<std::array<float, 4>>(ReplaceAll(*node.Find("crop"), " ", ","));
        options.crop = Rect::At({crop[0], crop[1]}, {crop[2], crop[3]});
    }
    return options;
}

} // namespace

Sprites::Sprites() {
    ReadFolder();
}

// Defined here because destroying the table needs the whole of Art, which the header only
// declares.
Sprites::~Sprites() = default;

void Sprites::ReadFolder() {
    std::vector<std::filesystem::path> lists;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetPath("sprites"), error)) {
        const std::filesystem::path extension = entry.path().extension();
        if (extension == ".xml")
            lists.push_back(entry.path());
        else if (extension == ".svg" || extension == ".png" || extension == ".jpg")
            m_art[entry.path().stem()] = MakePicture(entry.path());
    }
    // Read after the whole folder, so that a list's entry replaces a picture of the same name in
    // whatever order the files were found.
    for (const std::filesystem::path& list : lists) {
        for (const XmlNode& node : ReadXml(list).children) {
            const std::filesystem::path file = list.parent_path() / node.Require("file");
            m_art[node.Require("name")] = MakePicture(file, ReadPictureOptions(node));
        }
    }
}

const Art* Sprites::Find(std::string_view name) {
    Sprites& sprites = RunState<Sprites>();
    auto found = sprites.m_art.find(name);
    if (found == sprites.m_art.end())
        found = sprites.m_art.emplace(name, sprites.Make(name)).first;
    // The table owns the art by pointer, so this stays good when the table grows.
    return found->second.get();
}

void Sprites::AddSource(Source source) {
    Sprites& sprites = RunState<Sprites>();
    sprites.m_sources.push_back(std::move(source));
    // Only null entries go, so art already handed out stays, and missing names get another chance
    // with the new source.
    std::erase_if(sprites.m_art, [](const auto& each) { return !each.second; });
}

std::unique_ptr<Art> Sprites::Make(std::string_view name) const {
    if (name.starts_with(kIconPrefix))
        return MakeIcon(name.substr(kIconPrefix.size()));
    if (const XmlNode* shape = Theme::Find("Shape", name))
        return MakeShape(ReadShape(*shape));
    // Asked in the order they were added; the first answer wins.
    for (const Source& source : m_sources) {
        if (std::optional<std::string> svg = source(name))
            return MakeSvg(std::move(*svg));
    }
    return nullptr;
}

} // namespace engine
