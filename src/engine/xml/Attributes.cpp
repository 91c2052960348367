/*
 * Turns attribute text into changes to an object's name, box, look, transform, touch settings or
 * background sprite. SetObjectAttribute looks the name up in one shared table and runs the setter
 * found there, which parses the text and writes the result straight to the object. Where two
 * attributes write the same value, the one passed later stands. A name outside the table leaves
 * the object untouched, so the caller can try it elsewhere.
 */
#include "engine/xml/Attributes.h"

#include "engine/scene/Values.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

using Text = std::string_view;
using Setter = void (*)(Object&, Text);

// An axis left empty is one that the word says nothing about.
struct Placing {
    Text word;
    std::optional<Align> x;
    std::optional<Align> y;
};

constexpr Placing kPlacings[] = {
    {"start", Align::Start, {}},
    {"end", Align::End, {}},
    {"top", {}, Align::Start},
    {"bottom", {}, Align::End},
    {"centerX", Align::Center, {}},
    {"centerY", {}, Align::Center},
    {"fillX", Align::Stretch, {}},
    {"fillY", {}, Align::Stretch},
    {"spread", Align::Spread, {}},
    {"spreadY", {}, Align::Spread},
    {"center", Align::Center, Align::Center},
    {"fill", Align::Stretch, Align::Stretch},
};

/// Words such as "top end". A later word overrides an earlier one on its axis, as in "center bottom".
void ReadPlacing(Text text, std::array<std::optional<Align>, 2>& aligns) {
    // For "center bottom", "center" sets both axes to Center, then "bottom" has no x and keeps
    // Center there while y becomes End. An axis that no word names keeps the alignment it had
    // before the call.
    for (const Text word : SplitWords(text)) {
        const auto found = std::ranges::find(kPlacings, word, &Placing::word);
        if (found == std::end(kPlacings))
            ThrowBadValue(word, "a place");
        aligns = {found->x ? found->x : aligns[kX], found->y ? found->y : aligns[kY]};
    }
}

// The member is a template argument, not a function one, so that each instance has the plain
// signature that Setter points to.
template <auto member>
void SetBox(Object& object, Text text) {
    ReadValue(text, object.EditBox().*member);
}

template <auto member, int axis>
void SetBoxAxis(Object& object, Text text) {
    ReadValue(text, (object.EditBox().*member)[axis]);
}

template <auto member>
void SetLook(Object& object, Text text) {
    ReadValue(text, object.look.*member);
}

// "columns" passes kY and "rows" passes kX, and both write the same `lanes`. With columns="3" and
// then rows="2", the box keeps 2 lanes and kX.
void SetLanes(Object& object, Text text, int gridAxis) {
    ReadValue(text, object.EditBox().lanes);
    object.EditBox().gridAxis = gridAxis;
}

// Touch becomes Accept whatever value was read, so a "touch" attribute takes effect only if it
// comes after "drags".
void SetDrags(Object& object, Text text) {
    ReadValue(text, object.sense.drags);
    object.sense.touch = Touch::Accept;
}

// Built on the first call and shared from then on. The entries hold no state, so a setter gets its
// object and text through its arguments.
const StringMap<Setter>& Setters() {
    static const StringMap<Setter> setters{
        {"name", [](Object& object, Text text) { object.SetName(std::string(text)); }},

        {"width", SetBoxAxis<&Box::size, kX>},
        {"height", SetBoxAxis<&Box::size, kY>},
        {"square", [](Object& object, Text text) { object.EditBox().size.fill(ParseValue<Length>(text)); }},
        {"minWidth", SetBoxAxis<&Box::minSize, kX>},
        {"minHeight", SetBoxAxis<&Box::minSize, kY>},
        {"maxWidth", SetBoxAxis<&Box::maxSize, kX>},
        {"maxHeight", SetBoxAxis<&Box::maxSize, kY>},
        {"grow", SetBox<&Box::grow>},
        {"margin", SetBox<&Box::margin>},
        {"anchor", [](Object& object, Text text) { ReadPlacing(text, object.EditBox().anchor); }},
        {"x", SetBoxAxis<&Box::offset, kX>},
        {"y", SetBoxAxis<&Box::offset, kY>},
        {"at", SetBox<&Box::at>},
        {"overlay", SetBox<&Box::overlay>},

        {"pad", SetBox<&Box::padding>},
        {"gap", SetBox<&Box::gap>},
        {"items", [](Object& object, Text text) { ReadPlacing(text, object.EditBox().alignChildren); }},
        {"mirror", SetBox<&Box::mirrors>},
        {"cell", SetBox<&Box::cell>},
        {"columns", [](Object& object, Text text) { SetLanes(object, text, kY); }},
        {"rows", [](Object& object, Text text) { SetLanes(object, text, kX); }},

        {"alpha", SetLook<&Look::alpha>},
        {"pivot", SetLook<&Look::pivot>},
        {"depth", SetLook<&Look::depth>},
        {"clip", SetLook<&Look::clips>},
        {"raised", SetLook<&Look::raised>},
        {"offscreen", SetLook<&Look::offscreen>},
        {"scale",
         [](Object& object, Text text) { object.transform.scale = Vec3(ParseValue<Vec2>(text), 1); }},
        {"angle", [](Object& object, Text text) { object.transform.SetAngle(ParseValue<float>(text)); }},
        {"bg",
         [](Object& object, Text text) { Sprite::BackgroundOf(object).SetSprite(RequireSprite(text)); }},
        {"bgColor", [](Object& object, Text text) { ReadValue(text, Sprite::BackgroundOf(object).color); }},

        {"touch", [](Object& object, Text text) { ReadValue(text, object.sense.touch); }},
        {"drags", SetDrags},
        {"takesFocus", [](Object& object, Text text) { ReadValue(text, object.sense.takesFocus); }},
    };
    return setters;
}

} // namespace

bool SetObjectAttribute(Object& object, std::string_view name, std::string_view value) {
    const auto found = Setters().find(name);
    if (found != Setters().end())
        found->second(object, value);
    return found != Setters().end();
}

} // namespace engine
