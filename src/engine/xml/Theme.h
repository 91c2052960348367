#pragma once

#include "engine/xml/Xml.h"

namespace engine {

/// The entries of assets/theme.xml, each found by its tag and name: colours, fonts, shapes, styles and clips.
class Theme {
public:
    Theme();

    /// Null when there is none. Entries last for the run.
    static const XmlNode* Find(std::string_view tag, std::string_view name);
    static const XmlNode& Require(std::string_view tag, std::string_view name);

    static std::optional<Color> FindColor(std::string_view name);

    /// Throws DataError when there is none.
    static Color GetColor(std::string_view name) { return ParseValue<Color>(name); }

private:
    StringMap<StringMap<XmlNode>> m_entries;
};

} // namespace engine
