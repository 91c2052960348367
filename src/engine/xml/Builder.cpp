/*
 * Makes objects and components from an expanded XML tree. Build creates a hidden root, and Fill
 * walks down the tree, giving each object its components, then its attributes, then its children.
 * Bindings and handlers may name objects that do not exist yet, so they wait in `m_links` until
 * Link runs them on the finished tree. Restyle sends theme attributes through the same path to an
 * existing object.
 */
#include "engine/xml/Builder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/xml/Attributes.h"
#include "engine/xml/Expand.h"
#include "engine/xml/Links.h"
#include "engine/xml/Theme.h"

namespace engine {
namespace {

struct ObjectTag {
    std::string_view tag;
    std::string_view components;
    Flow flow = Flow::Stack;
};

constexpr ObjectTag kObjectTags[] = {
    {"Panel", ""},
    {"Space", ""},
    {"Row", "", Flow::Row},
    {"Column", "", Flow::Column},
    {"Grid", "Grid", Flow::Grid},
    {"ScrollView", "ScrollView"},
    {"ScrollBar", "ScrollBar"},
    {"Label", "Label"},
    {"Sprite", "Sprite"},
    {"Picture", "Picture"},
    {"Polygon", "Polygon"},
    {"ProgressBar", "ProgressBar"},
    {"Slider", "Slider"},
    {"Button", "Button Label"},
    {"Toggle", "Toggle Button Label"},
    {"DropDown", "DropDown Button Label"},
    {"Input", "TextInput Label"},
};

const ObjectTag* FindObjectTag(std::string_view tag) {
    const auto found = std::ranges::find(kObjectTags, tag, &ObjectTag::tag);
    return found == std::end(kObjectTags) ? nullptr : found;
}

Component& AddByName(Object& object, std::string_view name) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type || !type->addTo)
        throw DataError(fmt::format("there is no component {}", name));
    return type->addTo(object);
}

/// Appends what the styles hold, each after the styles that it is based on.
void AddStyles(std::string_view names, XmlNode& into) {
    for (const std::string_view name : SplitWords(names)) {
        const XmlNode& style = Theme::Require("Style", name);
        // The base goes in first, so that the style's own attributes come later and override it.
        // "name" and "base" describe the style itself; a copied "name" would rename the object.
        AddStyles(style.Get<std::string>("base", ""), into);
        std::ranges::copy_if(
            style.attributes, std::back_inserter(into.attributes),
            [](const XmlAttribute& each) { return each.name != "name" && each.name != "base"; });
        std::ranges::copy(style.children, std::back_inserter(into.children));
    }
}

/// What an element gets from the style named after its tag and from those that it names, followed by its
/// own attributes.
XmlNode WithStyles(const XmlNode& node) {
    // Attributes are applied in order, so the last one wins: with height 40 from the tag's style,
    // 60 from a named style and 50 on the element, the object gets 50. The children here come from
    // styles alone.
    XmlNode styled{node.tag, node.place};
    if (Theme::Find("Style", node.tag))
        AddStyles(node.tag, styled);
    for (const XmlAttribute& attribute : node.attributes) {
        // An Include can leave two "style" attributes on one element, the file's and the caller's.
        // Both are applied, in that order.
        if (attribute.name == "style")
            AtPlace(attribute.place, [&] { AddStyles(attribute.value, styled); });
    }
    std::ranges::copy(node.attributes, std::back_inserter(styled.attributes));
    return styled;
}

} // namespace

bool IsObjectTag(std::string_view tag) {
    return FindObjectTag(tag) != nullptr;
}

Object& Builder::Build(const XmlNode& root, Object& parent) {
    if (!IsObjectTag(root.tag))
        root.Fail(fmt::format("<{}> makes no object", root.tag));
    Object& object = parent.AddChild({}, false);
    try {
        Fill(object, root);
        Link();
    } catch (const DataError&) {
        object.DestroyNow();
        throw;
    }
    // Fill gave the children their own shown state, so only the root is still to be switched, now
    // that all links are in place.
    object.Show(!root.Get("hidden", false));
    return object;
}

void Builder::Restyle(Object& object, std::string_view styles) {
    XmlNode styled;
    AddStyles(styles, styled);
    // Only attributes are applied. Child elements of a style, and its "component" attribute, have
    // no effect here.
    for (const XmlAttribute& attribute : styled.attributes)
        SetAttribute(object, attribute);
    Link();
}

void Builder::Fill(Object& object, const XmlNode& node) {
    // Callers test IsObjectTag first, so the lookup is never null.
    const ObjectTag& tag = *FindObjectTag(node.tag);
    const XmlNode styled = WithStyles(node);
    object.EditBox().flow = tag.flow;
    for (const std::string_view name : SplitWords(tag.components))
        AddByName(object, name);
    // All of these components go on before the first attribute is set, because an attribute may be
    // a field of any of them.
    for (const XmlAttribute& attribute : styled.attributes) {
        for (const std::string_view name :
             SplitWords(attribute.name == "component" ? attribute.value : std::string_view()))
            AtPlace(attribute.place, [&] { AddByName(object, name); });
    }
    for (const XmlAttribute& attribute : styled.attributes)
        SetAttribute(object, attribute);

    // The element's own children go first, so that AddComponent finds its components already there
    // when those of the styles follow.
    for (const auto* children : {&node.children, &styled.children}) {
        for (const XmlNode& child : *children) {
            if (IsObjectTag(child.tag))
                Fill(object.AddChild({}, !child.Get("hidden", false)), child);
            else
                AddComponent(object, child);
        }
    }
}

// A style's component gives way to one of the same type that the element has itself.
void Builder::AddComponent(Object& object, const XmlNode& node) {
    const bool isThere = std::ranges::any_of(object.Components(),
                                             [&](const auto& each) { return each->Type().name == node.tag; });
    if (isThere && node.place.starts_with("theme.xml"))
        return;
    Component& component = AtPlace(node.place, [&]() -> Component& { return AddByName(object, node.tag); });
    for (const XmlAttribute& attribute : node.attributes) {
        if (!SetField(component, attribute))
            node.Fail(fmt::format("{} has no field {}", node.tag, attribute.name));
    }
}

void Builder::SetAttribute(Object& object, const XmlAttribute& attribute) {
    const std::string& name = attribute.name;
    // WithStyles, Fill and Build deal with these before or apart from this call.
    if (name == "style" || name == "component" || name == "hidden")
        return;
    if (name == "field")
        return LinkLater(attribute, [&object](std::string_view field) { BindToField(object, field); });
    // Object attributes come before component fields, so a field that shares a name such as
    // "width" can be set only through a component's own element.
    if (AtPlace(attribute.place, [&] { return SetObjectAttribute(object, name, attribute.value); }))
        return;
    for (size_t index = 0; index < object.Components().size(); ++index) {
        if (SetField(*object.Components()[index], attribute))
            return;
    }
    throw DataError(fmt::format("{}: there is no attribute {}", attribute.place, name));
}

// False means only that the component has no such field. Plain values are set at once, while
// bindings and events wait for Link.
bool Builder::SetField(Component& component, const XmlAttribute& attribute) {
    const FieldAccess* field = component.Type().FindField(attribute.name);
    if (!field)
        return false;
    if (field->set)
        AtPlace(attribute.place, [&] { field->set(component, attribute.value); });
    else if (field->bind)
        LinkLater(attribute,
                  [&component, field](std::string_view name) { BindByName(component, *field, name); });
    else
        LinkLater(attribute, [&component, field](std::string_view call) {
            AddHandler(field->event(component), component.GetObject(), call);
        });
    return true;
}

// The attribute is copied because the styled node that it comes from is gone when Link runs. Each
// word is a link of its own, so click="OnA OnB(2)" adds two handlers.
void Builder::LinkLater(const XmlAttribute& attribute, std::function<void(std::string_view)> link) {
    m_links.push_back([attribute, link = std::move(link)] {
        for (const std::string_view word : SplitWords(attribute.value))
            AtPlace(attribute.place, [&] { link(word); });
    });
}

// The queue is emptied before the first link runs, so none can run twice.
void Builder::Link() {
    for (const auto& link : std::exchange(m_links, {}))
        link();
}

} // namespace engine
