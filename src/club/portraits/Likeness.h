#pragma once

#include <cstdint>
#include <string>

#include "core/Prelude.h"
#include "engine/base/Color.h"

namespace prxm2 {

class GameTables;
class Sketch;

enum class Beard { None, Stubble, Moustache, Goatee, Full };

/// What a portrait shows of a footballer.
struct Likeness {
    Color skin;
    Color hair;
    Color iris;
    Color shirt;
    Color trim;
    std::string hairStyle;
    Beard beard = Beard::None;
    int age = 0;
    std::uint64_t seed = 0; ///< for what the look leaves open, such as the side of a parting

    // Each is 0 for an average face, and runs from -1 to 1.
    float headWidth = 0;
    float headLength = 0;
    float foreheadHeight = 0;
    float jawWidth = 0;
    float chinLength = 0;
    float chinDepth = 0;
    float cheekFullness = 0;
    float eyeSize = 0;
    float eyeSpacing = 0;
    float browHeight = 0;
    float browDepth = 0;
    float noseWidth = 0;
    float noseLength = 0;
    float mouthWidth = 0;
    float lipFullness = 0;
    float earSize = 0;
    float neckWidth = 0;
    float shoulderWidth = 0;
    float smile = 0;

    Color Shadow(float strength) const { return (skin * Color{0.52f, 0.36f, 0.33f}).WithAlpha(strength); }
    Color Light(float strength) const { return Mix(skin, {1, 0.93f, 0.85f}, 0.5f).WithAlpha(strength); }
    Color Whiskers() const { return hair * Color{0.8f, 0.76f, 0.74f}; }

    float JawX() const { return 20 + 2.4f * jawWidth; }
    float CheekX() const { return 24.4f + 0.9f * cheekFullness; }
    float ChinX() const { return 6.5f + 2 * chinDepth; }
    float ChinY() const { return 86.5f + 2 * chinLength; }
    float NoseY() const { return 65 + 1.3f * noseLength; }
    float MouthY() const { return 73.2f + 0.6f * (noseLength + chinLength); }
};

/// From his look row. The same footballer always gets the same likeness.
Likeness ReadLikeness(const GameTables& tables, int licence);

// The layers of a portrait, from the back to the front.
void DrawHairBehind(Sketch& sketch, const Likeness& likeness);
void DrawShoulders(Sketch& sketch, const Likeness& likeness);
void DrawHead(Sketch& sketch, const Likeness& likeness);
void DrawBeard(Sketch& sketch, const Likeness& likeness);
void DrawFeatures(Sketch& sketch, const Likeness& likeness);
void DrawHair(Sketch& sketch, const Likeness& likeness);

} // namespace prxm2
