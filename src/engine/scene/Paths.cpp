/*
 * Matches an object against a path by walking up through its parents, and finds matches by walking
 * the shown part of the tree down from the root.
 */
#include "engine/scene/Paths.h"

#include <span>

#include "engine/base/Strings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool HasPath(const Object& object, std::span<const std::string> names) {
    if (names.empty() || object.Name() != names.back())
        return false;
    // Each object uses up at most one name, and ancestors that do not match are passed over: for
    // "Mail/btnGetAll", a Panel between the two is skipped and Mail empties the list.
    for (const Object* above = &object; above && !names.empty(); above = above->Parent())
        names = names.first(names.size() - (above->Name() == names.back() ? 1 : 0));
    return names.empty();
}

void CollectShown(Object& object, std::span<const std::string> names, std::vector<Object*>& found) {
    // A hidden object has no shown descendants, so the whole subtree is skipped.
    if (!object.IsShown())
        return;
    if (HasPath(object, names))
        found.push_back(&object);
    for (const auto& child : object.ChildList())
        CollectShown(*child, names, found);
}

} // namespace

bool MatchesPath(const Object& object, std::string_view path) {
    return HasPath(object, Split(path, '/'));
}

std::vector<Object*> FindShown(std::string_view path) {
    std::vector<Object*> found;
    CollectShown(World::Root(), Split(path, '/'), found);
    return found;
}

} // namespace engine
