#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Strings.h"

namespace engine {

class Art;

/// Every sprite, by name: the pictures under assets/sprites by their file stem, the entries of the XML lists
/// there, the theme's shapes, and the icon font's glyphs as "icon:NAME".
class Sprites {
public:
    Sprites();
    ~Sprites();

    /// Null when there is no such sprite. The art lasts for the run.
    static const Art* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }

    /// For art that is composed while the game runs. A source is asked once about a name that nothing else
    /// has, and answers with an SVG document or nothing.
    using Source = std::function<std::optional<std::string>(std::string_view name)>;
    static void AddSource(Source source);

private:
    void ReadFolder();
    std::unique_ptr<Art> Make(std::string_view name) const;

    StringMap<std::unique_ptr<Art>> m_art;
    std::vector<Source> m_sources;
};

} // namespace engine
