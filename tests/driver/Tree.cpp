/*
 * Walks the scene from its root and writes each shown object as a JSON node nested under its
 * parent.
 */
#include "tests/driver/Tree.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/layout/Layout.h"
#include "engine/scene/World.h"
#include "tests/support/Targets.h"

namespace prxm2 {
namespace {

using Json = nlohmann::ordered_json;

Json Describe(const Object& object) {
    const Rect rect = CanvasRect(object);
    Json node{{"name", object.Name()}};
    if (const std::string text = VisibleText(object); !text.empty())
        node["text"] = text;
    node["rect"] = {{"x", std::lround(rect.min.x)},
                    {"y", std::lround(rect.min.y)},
                    {"width", std::lround(rect.Width())},
                    {"height", std::lround(rect.Height())}};
    // An object that ignores touches gets no "enabled" at all, which sets it apart from one that
    // refuses them.
    if (object.sense.touch != Touch::Ignore)
        node["enabled"] = object.sense.touch == Touch::Accept;
    for (const auto& child : object.ChildList()) {
        // A hidden child is left out together with everything below it.
        if (child->IsShown())
            node["children"].push_back(Describe(*child));
    }
    return node;
}

} // namespace

std::string DescribeTree() {
    // Invalid UTF-8 in a text is replaced; by default dump would throw on it.
    return Describe(World::Root()).dump(1, ' ', false, Json::error_handler_t::replace);
}

} // namespace prxm2
