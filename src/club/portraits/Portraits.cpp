/*
 * Supplies portraits to the sprite system on request: a sprite name that reads as a licence number
 * leads to a look row, then to a likeness, then to SVG text. PortraitOf goes the other way, from a
 * licence to a sprite name.
 */
#include "club/portraits/Portraits.h"

#include "club/portraits/Likeness.h"
#include "club/portraits/Sketch.h"
#include "core/tables/GameTables.h"
#include "engine/draw/Sprites.h"

namespace prxm2 {
namespace {

constexpr std::string_view kSilhouette = "10000";

std::string Paint(const Likeness& likeness) {
    Sketch sketch;
    // At the end of the range, 1, the head is 5% wider and 2.5% longer.
    const Vec2 headScale(1 + 0.05f * likeness.headWidth, 1 + 0.025f * likeness.headLength);
    // This point stays put under the scaling, so the eye line keeps its height for every head
    // length.
    const Vec2 eyeLine(0, 52);
    // This hair must be drawn before the shoulders to lie beneath them, so the head's scale is
    // opened twice, with the unscaled shoulders in between.
    sketch.Scaled(headScale, eyeLine, [&] { DrawHairBehind(sketch, likeness); });
    DrawShoulders(sketch, likeness);
    sketch.Scaled(headScale, eyeLine, [&] {
        DrawHead(sketch, likeness);
        DrawBeard(sketch, likeness);
        DrawFeatures(sketch, likeness);
        DrawHair(sketch, likeness);
    });
    return sketch.Finish();
}

} // namespace

void AddPortraits(const GameTables& tables) {
    Sprites::AddSource([&tables](std::string_view name) -> std::optional<std::string> {
        const std::optional<int> licence = TryParseInt(name);
        // A look row without a name counts as no look.
        if (!licence || tables.GetPlayerCustomize(*licence).szName.empty())
            return std::nullopt;
        return Paint(ReadLikeness(tables, *licence));
    });
}

std::string PortraitOf(int licence) {
    const std::string name = std::to_string(licence);
    return Sprites::Has(name) ? name : std::string(kSilhouette);
}

} // namespace prxm2
