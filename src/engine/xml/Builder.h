#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/xml/Xml.h"

namespace engine {

/// Turns one expanded layout into objects. They are made hidden, then linked to one another, then shown.
class Builder {
public:
    Object& Build(const XmlNode& root, Object& parent);
    void Restyle(Object& object, std::string_view styles);

private:
    void Fill(Object& object, const XmlNode& node);
    void AddComponent(Object& object, const XmlNode& node);
    void SetAttribute(Object& object, const XmlAttribute& attribute);
    bool SetField(Component& component, const XmlAttribute& attribute);
    void LinkLater(const XmlAttribute& attribute, std::function<void(std::string_view word)> link);
    void Link();

    std::vector<std::function<void()>> m_links;
};

} // namespace engine
