/*
 * Resolves the names written in layout attributes to live objects, fields and handlers. All three
 * ways climb from an object through its parents and stop at the first match, so a nearer one hides
 * those further up. They search the tree as it stands, which is why the Builder calls them only
 * after every object has been made.
 */
#include "engine/xml/Links.h"

#include <fmt/core.h>

#include "engine/base/DataError.h"
#include "engine/scene/Values.h"

namespace engine {
namespace {

/// Splits "name(inside)" or "name[inside]".
std::pair<std::string_view, std::optional<std::string_view>> SplitSuffix(std::string_view text, char open,
                                                                         char close) {
    // "OnClickTab(2)" has "(" at 10 and is 13 long, so the inside starts at 11 and has 13 - 10 - 2
    // = 1 character, "2". Without the closing sign at the end, the whole text is the name.
    const size_t at = text.find(open);
    if (at == text.npos || !text.ends_with(close))
        return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + 1, text.size() - at - 2)};
}

Argument ReadArgument(std::string_view text) {
    // Text that reads as neither a number nor a boolean is passed on as a string.
    if (const auto number = TryParseInt(text))
        return *number;
    if (text == "true" || text == "false")
        return text == "true";
    return std::string(text);
}

void Bind(Component& component, const FieldAccess& field, Object& target, std::optional<size_t> index,
          std::string_view name) {
    if (!field.bind || !field.bind(component, target, index))
        throw DataError(fmt::format("{} is not what {} wants there", name, component.Type().name));
}

} // namespace

void BindToField(Object& object, std::string_view field) {
    const bool skipsSelf = field.starts_with('^');
    const auto [name, indexText] = SplitSuffix(field.substr(skipsSelf ? 1 : 0), '[', ']');
    // A negative index counts as 0.
    const auto index =
        indexText ? std::optional<size_t>(std::max(ParseValue<int>(*indexText), 0)) : std::nullopt;
    for (Object* owner = skipsSelf ? object.Parent() : &object; owner; owner = owner->Parent()) {
        for (const auto& component : owner->Components()) {
            // The first component with the field decides: if the object does not fit it, Bind
            // throws and the search does not go on.
            if (const FieldAccess* access = component->Type().FindField(name))
                return Bind(*component, *access, object, index, field);
        }
    }
    throw DataError(fmt::format("no component above has a field {}", name));
}

void BindByName(Component& component, const FieldAccess& field, std::string_view name) {
    for (Object* scope = &component.GetObject(); scope; scope = scope->Parent()) {
        if (Object* found = name == "." || scope->Name() == name ? scope : scope->FindDescendant(name))
            return Bind(component, field, *found, std::nullopt, name);
    }
    throw DataError(fmt::format("there is no object {}", name));
}

void AddHandler(Event& event, Object& source, std::string_view call) {
    const auto [name, argument] = SplitSuffix(call, '(', ')');
    for (Object* target = &source; target; target = target->Parent()) {
        if (target->HasHandler(name))
            return event.Add(*target, std::string(name), argument ? ReadArgument(*argument) : Argument());
    }
    throw DataError(fmt::format("no component above has a handler {}", name));
}

} // namespace engine
