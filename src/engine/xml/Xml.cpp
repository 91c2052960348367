/*
 * Parses XML with pugixml and copies it into XmlNode trees that do not depend on the parser's
 * document. ReadXml loads a file and passes its text to ParseXml, which converts the tree from the
 * top down and notes a "file:line" for each element. Later steps put those places into their
 * DataError messages.
 */
#include "engine/xml/Xml.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/base/Files.h"

namespace engine {
namespace {

/// Turns offsets, which only ever grow, into line numbers.
class Places {
public:
    Places(std::string_view text, const std::string& fileName) : m_text(text), m_fileName(fileName) {}

    std::string At(std::ptrdiff_t offset) {
        const size_t end = std::clamp<size_t>(offset, m_counted, m_text.size());
        m_line += std::count(m_text.begin() + std::exchange(m_counted, end), m_text.begin() + end, '\n');
        return fmt::format("{}:{}", m_fileName, m_line);
    }

private:
    std::string_view m_text;
    const std::string& m_fileName;
    size_t m_counted = 0;
    std::ptrdiff_t m_line = 1;
};

XmlNode Convert(const pugi::xml_node& element, Places& places) {
    XmlNode node{element.name(), places.At(element.offset_debug())};
    for (const pugi::xml_attribute& attribute : element.attributes())
        node.attributes.push_back({attribute.name(), attribute.value(), node.place});
    for (const pugi::xml_node& child : element.children()) {
        // By default pugixml leaves out comments and blank text, so what fails here is real text
        // or CDATA.
        if (child.type() != pugi::node_element)
            node.Fail("text belongs in an attribute");
        node.children.push_back(Convert(child, places));
    }
    return node;
}

} // namespace

const std::string* XmlNode::Find(std::string_view name) const {
    // Styles and Includes put overriding attributes at the end, so the search runs backwards.
    const auto found = std::ranges::find(attributes.rbegin(), attributes.rend(), name, &XmlAttribute::name);
    return found == attributes.rend() ? nullptr : &found->value;
}

const std::string& XmlNode::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value)
        Fail(fmt::format("<{}> needs \"{}\"", tag, name));
    return *value;
}

void XmlNode::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", place, reason));
}

XmlNode ReadXml(const std::filesystem::path& file) {
    // The name is relative to the assets folder. Builder::AddComponent knows the theme's elements
    // by the "theme.xml" that this yields.
    const std::string name = file.lexically_proximate(AssetPath("")).string();
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw DataError("cannot read " + name);
    return ParseXml(*text, name);
}

XmlNode ParseXml(std::string_view text, const std::string& fileName) {
    Places places(text, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw DataError(fmt::format("{}: {}", places.At(result.offset), result.description()));
    return Convert(document.document_element(), places);
}

} // namespace engine
