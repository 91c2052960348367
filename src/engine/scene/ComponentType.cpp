/*
 * Finds component classes by name in one registry, and their fields and handlers along the chain
 * of base classes.
 */
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

StringMap<const ComponentType*>& Registry() {
    // Built at first use, so registration during static initialisation works in whatever order
    // files are initialised.
    static StringMap<const ComponentType*> types;
    return types;
}

template <typename Value>
const Value* FindInherited(const ComponentType* type, StringMap<Value> ComponentType::*table,
                           std::string_view name) {
    // The nearest class wins, so a derived entry hides one of the same name in a base.
    for (; type; type = type->base) {
        if (const auto found = (type->*table).find(name); found != (type->*table).end())
            return &found->second;
    }
    return nullptr;
}

} // namespace

const FieldAccess* ComponentType::FindField(std::string_view fieldName) const {
    return FindInherited(this, &ComponentType::fields, fieldName);
}

MessageHandler ComponentType::FindHandler(std::string_view handlerName) const {
    const MessageHandler* handler = FindInherited(this, &ComponentType::handlers, handlerName);
    return handler ? *handler : nullptr;
}

const ComponentType* ComponentType::Find(std::string_view typeName) {
    const auto found = Registry().find(typeName);
    return found == Registry().end() ? nullptr : found->second;
}

void ComponentType::Register(const ComponentType& type) {
    // Only the address is kept, so the type must outlive its use here.
    Registry().emplace(type.name, &type);
}

} // namespace engine
