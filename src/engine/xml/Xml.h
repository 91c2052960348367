#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DataError.h"
#include "engine/scene/Values.h"

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
    std::string place; ///< "file:line", for messages
};

/// Runs `work`. If bad data stops it, says where in front of the message.
template <typename Work>
decltype(auto) AtPlace(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const DataError& error) {
        throw DataError(place + ": " + error.what());
    }
}

/// An element, without text content.
struct XmlNode {
    std::string tag;
    std::string place; ///< "file:line"
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;

    /// The last value given for an attribute, or null.
    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;

    template <typename T>
    T Get(std::string_view name, T fallback) const {
        const std::string* text = Find(name);
        return text ? AtPlace(place, [&] { return ParseValue<T>(*text); }) : fallback;
    }

    [[noreturn]] void Fail(std::string_view reason) const;
};

/// The root element. Both throw DataError with the file and line of a fault.
XmlNode ReadXml(const std::filesystem::path& file);
XmlNode ParseXml(std::string_view text, const std::string& fileName);

} // namespace engine
