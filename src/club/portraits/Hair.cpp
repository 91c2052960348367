// The hair styles. Each is a close-cut layer over the scalp with a shape on top of it.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "club/portraits/Likeness.h"
#include "club/portraits/Sketch.h"
#include "engine/base/Random.h"

namespace prxm2 {
namespace {

// One row of the style table. An empty path leaves its layer out, and a style without a top is the
// close-cut layer alone.
struct Style {
    std::string_view name;
    float scalp;               ///< how dense the close-cut layer is
    std::string_view top = {}; ///< in front of the head
    // Lines stroked over the top; not read for a style that has curls.
    std::string_view strands = {};
    std::string_view behind = {};
    // An x above 0 makes DrawHair draw curls, and one above 25 makes DrawCurls treat them as an
    // afro.
    Vec2 curls{0}; ///< the radii of the arc along which they stand
};

// Adjacent literals join into one path: up from the ears at y 55, over the crown at 14.4 and back
// along the hairline near 29. It is symmetric, so it needs no combing.
constexpr std::string_view kScalp =
    "M-25.2,55L-26,42C-26.4,24 -16,14.4 0,14.4C16,14.4 26.4,24 26,42L25.2,55L23,54L22.6,44L19.6,38.6"
    "L19.4,30.4C11,28 -11,28 -19.4,30.4L-19.6,38.6L-22.6,44L-23,54Z";

// The names are the keys that a face's hairStyle has to match exactly. The values are positional,
// so a style without strands or back hair needs {} in their place before its curls.
constexpr Style kStyles[] = {
    {"Buzz", 0.88f},
    {"Crop", 0.95f,
     "M-25.8,39C-28.4,26 -24,16 -15,12.6L-15.6,10.4L-9.6,10.6L-8.4,8.4L-3,9.4L0,7.4L4,9.4L9,8.2L11,10.8L16,10.8"
     "L16.4,13C24,17 28.4,26 25.8,39L21.4,33.4L19,35L16.4,32L13,35L10.4,32.4L6,35.6L3.6,32.6L-1,35.6L-3.4,32.6"
     "L-8,35.2L-10.4,32L-15,34.6L-17,31.6L-21.4,34.6Z",
     "M-13,17Q-17,22 -17,27M-6,14Q-10,21 -10,28M1,14Q-2,21 -3,29M7,15Q6,22 4,28M13,17Q14,22 11,28"},
    {"SidePart", 0.95f,
     "M-26,44C-29.4,29 -26,18 -16.4,15C-11,6.4 9,5.4 19.6,12.6C28.4,18.6 29,31 26,44L22.6,42C22.4,38 21.4,35.6 "
     "19.6,33.4C8,36 -6,32 -14,25.6C-18.4,29 -21.4,34 -22.6,42Z",
     "M-13,21C-6,12 8,11 18,17M-10,23C-2,18 12,18 23,26M-6,26C2,25 11,27 18,30M-18,20Q-23,24 -24,32"},
    {"Quiff", 0.85f,
     "M-24.4,35C-27.4,25 -24,16 -18,11.6C-12,4.6 -2,2.6 8,3.6C12,4 16,3.6 19,2.4C19.6,5 19.4,7.4 18.6,9.4C26,14 "
     "27.4,25 24.4,35L20,31C13,27.4 5,28.4 0,30C-6,27.6 -14,28 -20,31Z",
     "M-17,26C-18,18 -12,11 -4,8M-10,25C-10,17 -3,10 8,8M-2,26C-1,19 5,13 14,10M6,25C8,20 12,16 17,14M14,26Q17,21 21,20"},
    {"Mohawk", 0.42f,
     "M-12,30C-15,23 -14.6,15 -11,10L-10.6,6L-6.6,7L-4.6,3L-1.6,5L1.4,1.8L4,5.4L8,4L9,8C14,13 15,23 12,30C7,29 3,30 "
     "0,31.4C-3,30 -7,29 -12,30Z",
     "M-8,26Q-10,18 -7,11M-3,26Q-4,17 -2,9M3,26Q4,17 3,10M8,26Q10,19 8,13"},
    {"Bun", 0.95f,
     "M-26,43C-28.4,24 -18,12.6 0,12.6C18,12.6 28.4,24 26,43L22.6,41C21,37 20,33 18,30.4C11,27 4,28 0,29.4C-4,28 "
     "-11,27 -18,30.4C-20,33 -21,37 -22.6,41Z",
     "M-21,30Q-19,20 -10,16M-13,26Q-11,19 -5,15M-4,26Q-4,20 -1,15M5,26Q5,20 3,15M14,26Q12,19 7,16",
     "M-7,15C-12,9 -8,2.4 0,2.4C8,2.4 12,9 7,15Z"},
    {"Long", 0.95f,
     "M-2,11.4C-20,8 -30.6,24 -29.6,46C-29.4,56 -30.6,64 -27,74C-23,64 -24,51 -21.4,42.6C-18.6,34 -9,32.6 -3,25C4,33 "
     "18,33.6 21.4,42.6C24,51 23,64 27,74C30.6,64 29.4,56 29.6,46C30.6,24 18,8 -2,11.4Z",
     "M-6,16C-18,17 -26,29 -26,48M-6,21C-12,26 -19,29 -22,37M2,16C16,16 26,28 26.4,48M2,21C9,26 17,28 22,36",
     "M0,14C-24,14 -30,30 -30,48C-30,62 -34,72 -33,83L-29,80L-27,87L-22,84L-18,88H18L22,84L27,87L29,80L33,83C34,72 "
     "30,62 30,48C30,30 24,14 0,14Z"},
    {"Curls", 0.85f, "M-24,36C-28,18 -14,10 0,10C14,10 28,18 24,36C18,28 -18,28 -24,36Z", {}, {}, {23, 23}},
    {"Afro",
     0.95f,
     "M-25,48C-38,40 -34,6 0,6C34,6 38,40 25,48L20.6,38L19.4,30.6C11,28.4 -11,28.4 -19.4,30.6L-20.6,38Z",
     {},
     "M-26,54C-40,40 -34,6 0,6C34,6 40,40 26,54Z",
     {29.6f, 28}},
};
// The fallback for a name that the table lacks. It stands outside the table so that the search
// cannot return it by name.
constexpr Style kShaved{"", 0.1f};

// Both DrawHairBehind and DrawHair look the style up here, so the layers belong together. The
// reference stays valid because the table and the fallback live as long as the program.
const Style& StyleOf(const Likeness& face) {
    const Style* style = std::ranges::find(kStyles, face.hairStyle, &Style::name);
    return style != std::end(kStyles) ? *style : kShaved;
}

// Strength 0 leaves the hair colour as it is; higher values move it towards a pale, slightly warm
// tint of itself.
Color Sheen(const Likeness& face, float strength) {
    return Mix(face.hair, Mix(face.hair, kWhite, 0.55f) * Color{1.15f, 1.05f, 0.95f}, strength);
}

void DrawCurls(Sketch& sketch, const Likeness& face, Vec2 radii) {
    constexpr int kAround = 17;
    const bool isAfro = radii.x > 25;
    // About 223 degrees for an afro, which comes down past the middle of the arc, and 173 for
    // other curls, which stop just above it.
    const float sweep = std::numbers::pi_v<float> * (isAfro ? 1.24f : 0.96f);
    // Seeded by the face, so the same face gets the same curls at each drawing. Another draw from
    // it in between would change the curls that follow.
    Random random(face.seed);
    const auto onArc = [&](float along, float out) {
        // An `along` of 0.5 is the top of the arc: for radii of 23 that is y 35 - 23 = 12. `out`
        // scales the distance from the centre.
        const float angle = (along - 0.5f) * sweep;
        return Vec2(0, 35) + Vec2(std::sin(angle), -std::cos(angle)) * radii * out;
    };
    // Neighbours stand at most about 7 apart and the smallest circles are 8.4 across, so the edge
    // has no gaps. The 1.f keeps the division in floats; in integers, all but the last curl would
    // land at 0.
    for (int curl = 0; curl < kAround; ++curl)
        sketch.Oval(onArc(curl / (kAround - 1.f), 1), Vec2(random.Range(4.2f, 5.4f)), face.hair);
    // Seven curls along the hairline, from x -18 to 18. An afro has none.
    for (float x = -18; x <= 18 && !isAfro; x += 6)
        sketch.Oval({x, random.Range(27.f, 30.f)}, Vec2(random.Range(3.6f, 4.6f)), face.hair);

    std::string glints;
    // The glints keep to the middle 72% of the arc, odd ones near the edge and even ones further
    // in. They are gathered into one path and stroked once.
    for (int curl = 0; curl < kAround; ++curl) {
        const Vec2 at =
            onArc(0.14f + 0.72f * curl / (kAround - 1), curl % 2 ? 0.92f : random.Range(0.5f, 0.7f));
        glints +=
            Curves({at + Vec2(-1.8f, 1), at + Vec2(-2, -1.6f), at + Vec2(1, -2.2f), at + Vec2(1.9f, -0.4f)});
    }
    sketch.Stroke(glints, Sheen(face, isAfro ? 0.2f : 0.36f), 0.9f);
}

/// Half of all footballers wear their style the other way round, and a high forehead lifts it.
template <typename Draw>
void Combed(Sketch& sketch, const Likeness& face, Draw&& draw) {
    // Seeds with the bit 2 set keep the style as drawn, others mirror it about the middle. A
    // forehead of 1 gives a height of 0.94, which takes a hairline at y 32 up to about 30.6.
    sketch.Scaled({face.seed & 2 ? 1 : -1, 1 - 0.06f * face.foreheadHeight}, {0, 8}, draw);
}

} // namespace

// Has to be painted before the head, which covers its middle. It is darker than the hair in front,
// and combed by the same seed so that both fall the same way.
void DrawHairBehind(Sketch& sketch, const Likeness& face) {
    if (const Style& style = StyleOf(face); !style.behind.empty())
        Combed(sketch, face, [&] { sketch.Fill(style.behind, face.hair * Color{0.8f, 0.78f, 0.78f}); });
}

void DrawHair(Sketch& sketch, const Likeness& face) {
    const Style& style = StyleOf(face);
    // Bit 4 of the seed chooses a strong fade above the ears: a Crop of 0.95 thins to about 0.29
    // with it and to 0.71 without. The bit is separate from the one that mirrors the style.
    const float atTheEars = style.scalp * (face.seed & 4 ? 0.3f : 0.75f);
    sketch.Fill(kScalp, {{0, 28}, face.hair.WithAlpha(style.scalp), {0, 54}, face.hair.WithAlpha(atTheEars)});
    // Nothing lies on top of the scalp here, so a soft highlight towards the light takes the place
    // of the sheen and strands.
    if (style.top.empty())
        return sketch.Glow({-6, 21}, {14, 5.5f}, face.Light(0.3f));
    Combed(sketch, face, [&] {
        // A style with curls gets no sheen on its top, because DrawCurls fills its circles with
        // the plain hair colour and they would stand out against a lighter one.
        sketch.Fill(style.top, {{0, 4}, Sheen(face, style.curls.x > 0 ? 0 : 0.2f), {0, 32}, face.hair});
        if (style.curls.x > 0)
            DrawCurls(sketch, face, style.curls);
        else
            sketch.Stroke(style.strands, Sheen(face, 0.5f).WithAlpha(0.6f), 0.9f);
    });
}

} // namespace prxm2
