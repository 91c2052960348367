/*
 * Turns a footballer's rows in the game tables into the colours, styles and slider values his
 * portrait is drawn from. What the rows leave open comes from one random sequence seeded with the
 * look's id, so the order of the draws is part of the result: a draw added, dropped or moved
 * changes the values drawn after it. Each slider sums the look's morphs, the face type's start and
 * a random nudge, and is clamped last.
 */
#include "club/portraits/Likeness.h"

#include <algorithm>
#include <array>

#include "core/tables/GameTables.h"
#include "engine/base/Random.h"

namespace prxm2 {
namespace {

constexpr Color Rgb(int rgb) {
    return {(rgb >> 16) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
}

// Ties a morph's name to the Likeness field it moves. A row that gives no byFace starts at 0 for
// all four faces.
struct Slider {
    std::string_view morph;
    float Likeness::*value;
    std::array<float, 4> byFace{}; ///< where each of the four faces starts: oval, square, round and long
};

// ReadLikeness draws one nudge per row in this order, so moving a row changes existing faces. The
// smile has no row and gets a draw of its own.
constexpr Slider kSliders[] = {
    {"HeadWidth", &Likeness::headWidth, {0, 0.3f, 0.5f, -0.5f}},
    {"HeadLength", &Likeness::headLength, {0, 0, -0.5f, 0.6f}},
    {"ForeheadHeight", &Likeness::foreheadHeight},
    {"JawWidth", &Likeness::jawWidth, {-0.3f, 0.7f, 0.2f, -0.2f}},
    {"ChinLength", &Likeness::chinLength, {0, 0, -0.4f, 0.5f}},
    {"ChinDepth", &Likeness::chinDepth, {-0.3f, 0.7f, 0.2f, 0}},
    {"CheekFullness", &Likeness::cheekFullness, {0, 0, 0.7f, -0.5f}},
    {"EyeSize", &Likeness::eyeSize},
    {"EyeSpacing", &Likeness::eyeSpacing},
    {"BrowHeight", &Likeness::browHeight},
    {"BrowDepth", &Likeness::browDepth, {0, 0.4f, -0.2f, 0}},
    {"NoseWidth", &Likeness::noseWidth, {0, 0.2f, 0.3f, -0.2f}},
    {"NoseLength", &Likeness::noseLength, {0, 0, -0.3f, 0.4f}},
    {"MouthWidth", &Likeness::mouthWidth},
    {"LipFullness", &Likeness::lipFullness},
    {"EarSize", &Likeness::earSize},
    {"NeckWidth", &Likeness::neckWidth, {0, 0.4f, 0.2f, -0.3f}},
    {"ShoulderWidth", &Likeness::shoulderWidth},
};

/// A shirt and its trim. Countrymen wear the same.
constexpr std::array<int, 2> kShirts[] = {{0xF1F3F8, 0x1B2F6B}, {0xD5283A, 0xF6F6F6}, {0x1F56C9, 0xF6F6F6},
                                          {0xF6CB2F, 0x14804A}, {0x14934F, 0xF6F6F6}, {0xF1F3F8, 0xD5283A},
                                          {0x74BDF0, 0x14264F}, {0x8E1F3B, 0xF2C94C}, {0xF47B20, 0x1B1F2A},
                                          {0x1B2F6B, 0xE8434F}, {0xD5283A, 0x1B1F2A}};
constexpr std::array<int, 2> kKeeperShirt{0x262B36, 0xB6F23A};

constexpr int kDarkEyes[] = {0x2E1B10, 0x452813, 0x382214};
constexpr int kLightEyes[] = {0x3E76A8, 0x4E7A4C, 0x5C7584, 0x6B4A22};

// Takes the hex digits with or without a leading "#". The result is opaque, whether it was parsed
// or is the fallback.
Color ReadColor(std::string_view text, Color fallback) {
    return ParseHexColor(text.substr(text.starts_with('#') ? 1 : 0)).value_or(fallback).WithAlpha(1);
}

template <typename T, size_t count>
const T& Pick(const T (&choices)[count], std::uint64_t number) {
    return choices[number % count];
}

void ApplyMorphs(Likeness& likeness, const GameTables& tables, const sDataPlayerCustomize& look) {
    for (int slot = 0; slot < std::ssize(look.afMorphData); ++slot) {
        if (look.afMorphData[slot] == 0)
            continue;
        const sDataMorphInfo& morph = tables.GetMorphInfo(slot);
        const Slider* slider = std::ranges::find(kSliders, morph.szName, &Slider::morph);
        // Morphs that name no slider are skipped. The morph's id gives the direction: where it
        // equals the slot, a value of 100 adds 1, otherwise it takes 1 away. Several slots may add
        // to one slider, and the sum is not clamped yet.
        if (slider != std::end(kSliders))
            likeness.*slider->value += look.afMorphData[slot] / (morph.iID == slot ? 100 : -100);
    }
}

} // namespace

Likeness ReadLikeness(const GameTables& tables, int licence) {
    const sDataPlayer& player = tables.GetPlayer(licence);
    const sDataPlayerCustomize& look = tables.GetPlayerCustomize(licence);
    Random random(static_cast<std::uint64_t>(look.iID));

    Likeness likeness;
    likeness.skin = ReadColor(look.szBodyOpt, Rgb(0xE2AE85));
    likeness.hair = ReadColor(look.szHairOpt, Rgb(0x2E2018));
    // One number is drawn whichever palette is used, so the hair colour does not shift the later
    // draws. The fallback hair has red 0x2E, 46 / 255 = 0.18, and so gets dark eyes.
    likeness.iris =
        Rgb(likeness.hair.r > 0.25f ? Pick(kLightEyes, random.Next()) : Pick(kDarkEyes, random.Next()));
    // Goalkeepers, position 0, wear the same shirt whatever their nation. For the rest the nation
    // wraps round the 11 shirts: nation 12 takes index 1.
    const auto [shirt, trim] = player.iPosition == 0 ? kKeeperShirt : Pick(kShirts, player.iNation);
    likeness.shirt = Rgb(shirt);
    likeness.trim = Rgb(trim);
    likeness.hairStyle = look.szHairName;
    likeness.beard = static_cast<Beard>(TryParseInt(look.szEtc).value_or(0));
    likeness.age = player.iAge;
    likeness.seed = random.Next();
    likeness.smile = random.Range(-1.f, 1.f);

    // A look moves only a few sliders, so the others are nudged to keep two faces from being alike.
    ApplyMorphs(likeness, tables, look);
    // The cast comes before the remainder, so a negative number still gives an index from 0 to 3.
    // Text that is no number gives 0, the oval face.
    const size_t face = static_cast<size_t>(TryParseInt(look.szBodyType).value_or(0)) % 4;
    for (const Slider& slider : kSliders) {
        float& value = likeness.*slider.value;
        // A square face starts the jaw at 0.7, and a nudge of 0.4 would make 1.1, which is cut to
        // 1.
        value = std::clamp(value + slider.byFace[face] + random.Range(-0.45f, 0.45f), -1.f, 1.f);
    }
    return likeness;
}

} // namespace prxm2
