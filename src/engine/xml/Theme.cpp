/*
 * Serves the theme's entries from one table, which is filled when the Theme is constructed and
 * only read afterwards, so Find can hand out pointers into it.
 */
#include "engine/xml/Theme.h"

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/base/Unicode.h"
#include "engine/scene/RunState.h"

namespace engine {

Theme::Theme() {
    for (const XmlNode& node : ReadXml(AssetPath("theme.xml")).children) {
        // Names are unique within a tag only, so a Color and a Style may share one.
        if (!m_entries[node.tag].emplace(node.Require("name"), node).second)
            node.Fail("this name is taken");
    }
}

const XmlNode* Theme::Find(std::string_view tag, std::string_view name) {
    const auto& entries = RunState<Theme>().m_entries;
    const auto ofTag = entries.find(tag);
    if (ofTag == entries.end())
        return nullptr;
    const auto found = ofTag->second.find(name);
    return found == ofTag->second.end() ? nullptr : &found->second;
}

const XmlNode& Theme::Require(std::string_view tag, std::string_view name) {
    const XmlNode* node = Find(tag, name);
    if (!node)
        throw DataError(fmt::format("the theme has no {} \"{}\"", ToLower(tag), name));
    return *node;
}

std::optional<Color> Theme::FindColor(std::string_view name) {
    const XmlNode* node = Find("Color", name);
    // An entry without a "value" counts as white; an empty result means that there is no entry.
    return node ? std::optional(node->Get("value", kWhite)) : std::nullopt;
}

} // namespace engine
