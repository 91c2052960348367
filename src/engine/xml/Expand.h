#pragma once

#include "engine/xml/Xml.h"

namespace engine {

/// Whether an element makes an object. Any other one adds a component to the object around it.
bool IsObjectTag(std::string_view tag);

/// A layout's root element with every Include, Slot, Repeat, "if" and "$parameter" worked out.
XmlNode ExpandLayout(const XmlNode& root);

/// The root element of a file under assets/layouts, read once.
const XmlNode& LayoutFile(const std::string& name);

} // namespace engine
