#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Label;

/// Builds objects from XML. docs/layouts.md describes the format.
class Layouts {
public:
    /// Adds the layout in a file under assets/layouts to `parent`, and shows it unless it says otherwise.
    /// Fields and handlers are looked for in the components of `parent` and its ancestors too. Anything
    /// missing or malformed throws DataError with the file and line, and adds nothing.
    static Object& Load(const std::string& file, Object& parent);

    /// The same for a layout that is not in a file.
    static Object& LoadText(std::string_view xml, Object& parent);

    /// Applies theme styles, separated by blanks, to an object that already stands.
    static void ApplyStyle(Object& object, std::string_view styles);

    /// Whoever owns the string table gives labels their `text="category/key"`, and throws DataError for a
    /// key that it lacks.
    using Localizer = std::function<void(Label& label, std::string_view key)>;
    static void SetLocalizer(Localizer localizer);
    static void Localize(Label& label, std::string_view key);

private:
    Localizer m_localizer;
};

} // namespace engine
