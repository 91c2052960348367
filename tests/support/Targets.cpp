#include "tests/support/Targets.h"

#include <regex>

#include <fmt/core.h>

#include "engine/base/DataError.h"
#include "engine/draw/Sprites.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Visible.h"
#include "engine/scene/Paths.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"

namespace engine {
namespace {

template <typename Predicate>
void CollectShown(Object& object, Predicate matches, std::vector<Object*>& found) {
    if (!object.IsShown())
        return;
    if (matches(object))
        found.push_back(&object);
    for (const auto& child : object.ChildList())
        CollectShown(*child, matches, found);
}

template <typename Predicate>
std::vector<Object*> ShownWhere(Predicate matches) {
    std::vector<Object*> found;
    CollectShown(World::Root(), matches, found);
    return found;
}

/// Why a touch at `point` does not reach the object or the control that it is part of; empty when it does.
std::string Obstacle(const Object& object, Vec2 point) {
    const Object* control = &object;
    while (control && control->sense.touch == Touch::Ignore)
        control = control->Parent();
    const std::vector<Object*> under = Input::ObjectsAt(point);
    if (under.empty())
        return "takes no touches";
    const Object& top = *under.front();
    const bool isPart = object.sense.touch == Touch::Ignore && top.IsInside(object);
    if (&top != control && !isPart && !(top.IsInside(object) && object.sense.drags != DragAxes::None))
        return "is covered by " + top.Path();
    return top.sense.touch == Touch::Accept ? "" : "is disabled";
}

/// Whether a touch at `point` is taken by something inside the object that is not the object.
bool TakenByAPart(const Object& object, Vec2 point) {
    const std::vector<Object*> under = Input::ObjectsAt(point);
    return !under.empty() && under.front() != &object && under.front()->IsInside(object) &&
           !Obstacle(object, point).empty();
}

} // namespace

std::string VisibleText(const Object& object) {
    if (const auto* input = object.Get<TextInput>(); input && !input->ShownText().empty())
        return input->ShownText();
    const Label* label = object.Get<Label>();
    return label && label->IsEnabled() ? StripMarkup(label->Text()) : "";
}

std::vector<Object*> FindTargets(std::string_view target) {
    if (target.size() < 2 || !target.starts_with('"') || !target.ends_with('"'))
        return FindShown(target);
    const std::string_view text = target.substr(1, target.size() - 2);
    const std::vector<Object*> whole =
        ShownWhere([&](const Object& each) { return VisibleText(each) == text; });
    return !whole.empty() ? whole
                          : ShownWhere([&](const Object& each) { return Contains(VisibleText(each), text); });
}

Object& RequireTarget(std::string_view target) {
    const std::vector<Object*> found = FindTargets(target);
    if (found.empty())
        throw DataError(fmt::format("{} is not shown", target));
    return *found.front();
}

Vec2 TouchPoint(std::string_view target) {
    // The centre first. The other points find the free part of something that is partly covered.
    constexpr Vec2 kSpots[] = {{0.5f, 0.5f}, {0.04f, 0.5f}, {0.96f, 0.5f}, {0.5f, 0.04f}, {0.5f, 0.96f}};
    RequireTarget(target);
    const std::vector<VisibleObject> visible = VisibleObjects();
    std::string reason;
    for (const Object* object : FindTargets(target)) {
        const auto entry = std::ranges::find(visible, object, &VisibleObject::object);
        const Rect inView = entry == visible.end() ? Rect() : entry->clip.Intersection(CanvasRect(*object));
        // A part of its own that takes the touch at its middle is a fault that a player meets, not a cover.
        if (!inView.IsEmpty() && TakenByAPart(*object, inView.Center()))
            throw DataError(fmt::format("{}'s middle is taken by a part of its own, {}", target,
                                        Input::ObjectsAt(inView.Center()).front()->Path()));
        for (const Vec2 spot : kSpots) {
            const std::string obstacle =
                inView.IsEmpty() ? "is off the screen" : Obstacle(*object, inView.PointAt(spot));
            if (obstacle.empty())
                return inView.PointAt(spot);
            reason = reason.empty() ? obstacle : reason;
        }
    }
    throw DataError(fmt::format("{} {}", target, reason));
}

bool IsTappable(std::string_view target) {
    try {
        TouchPoint(target);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

std::vector<std::string> UnreadableLabels() {
    // A key such as "label/noMail" shows where a text was never looked up; the other patterns are colour
    // tags that the label did not read, as "[ff00]" or "[b]" but not a year such as "[2026]", and
    // placeholders such as "{0}" or "{1:n0}".
    static const std::regex kKey(R"(^[a-z][A-Za-z0-9]*/[A-Za-z0-9_]+$)");
    static const std::regex kTag(R"(\[(/?[a-z]{1,3}|(?=[0-9]*[A-Fa-f])[0-9A-Fa-f]{3,8})\])");
    static const std::regex kPlaceholder(R"(\{[0-9])");
    std::vector<std::string> faults;
    for (const VisibleObject& each : VisibleObjects()) {
        const Label* label = each.object->Get<Label>();
        if (!label || !label->IsEnabled() || label->Text().empty())
            continue;
        const std::string& text = label->Text();
        const std::string shown = StripMarkup(text);
        const char* fault = label->IsCut()                           ? "is cut short"
                            : label->HasMissingGlyph()               ? "lacks a glyph"
                            : Contains(text, "_empty")               ? "is not filled in"
                            : std::regex_search(shown, kKey)         ? "shows a string's key"
                            : std::regex_search(shown, kTag)         ? "shows a colour tag"
                            : std::regex_search(shown, kPlaceholder) ? "is not filled in"
                                                                     : nullptr;
        if (fault)
            faults.push_back(fmt::format("\"{}\" in {} {}", text, each.object->Path(), fault));
    }
    return faults;
}

namespace {

/// Inside a list or a scroll view, which moves its content under its clip: the view itself is checked.
bool IsInsideAScrollView(const Object& object) {
    for (const Object* above = object.Parent(); above && above->Parent(); above = above->Parent()) {
        if (above->Get<ScrollView>())
            return true;
    }
    return false;
}

/// What a player must be able to see whole: a control that takes touches, a clipping panel, a text and an
/// icon. Not the name tags over the live match, which stand over footballers who may be at the edge of the
/// view: they follow the camera, and no layout places them.
bool MustBeOnTheCanvas(const Object& object) {
    if (Contains(object.Path(), "/HUD/HUDTags/"))
        return false;
    if (object.sense.touch == Touch::Accept || object.look.clips || !VisibleText(object).empty())
        return true;
    const Sprite* sprite = object.Get<Sprite>();
    return sprite && sprite->IsEnabled() && sprite->GetSprite().starts_with("icon:");
}

/// The part of the canvas where an object can be seen: what its nearest clipping ancestor leaves of it.
Rect RoomFor(const Object& object) {
    Rect room = Canvas::Bounds();
    if (object.look.raised)
        return room;
    for (const Object* above = object.Parent(); above && above->Parent(); above = above->Parent()) {
        if (above->look.clips)
            return room.Intersection(CanvasRect(*above));
        if (above->look.raised)
            break;
    }
    return room;
}

/// Such a thing that reaches more than a unit beyond the canvas, or beyond the panel that clips it.
bool IsOffTheCanvas(const Object& object) {
    if (!object.Parent() || !MustBeOnTheCanvas(object) || IsInsideAScrollView(object))
        return false;
    const Rect rect = CanvasRect(object);
    const Rect room = RoomFor(object).Grown(1);
    const bool inside = rect.min.x >= room.min.x && rect.min.y >= room.min.y && rect.max.x <= room.max.x &&
                        rect.max.y <= room.max.y;
    return !rect.IsEmpty() && !inside;
}

} // namespace

std::vector<std::string> ScreenFaults() {
    std::vector<std::string> faults = UnreadableLabels();
    for (const VisibleObject& each : VisibleObjects()) {
        const Object& object = *each.object;
        if (const Sprite* sprite = object.Get<Sprite>(); sprite && sprite->IsEnabled() &&
                                                         !sprite->GetSprite().empty() &&
                                                         !Sprites::Has(sprite->GetSprite()))
            faults.push_back(
                fmt::format("{} shows the missing sprite \"{}\"", object.Path(), sprite->GetSprite()));
        if (IsOffTheCanvas(object)) {
            const Rect rect = CanvasRect(object);
            faults.push_back(fmt::format("{} lies off the screen, from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                         object.Path(), rect.min.x, rect.min.y, rect.max.x, rect.max.y));
        }
    }
    return faults;
}

} // namespace engine
