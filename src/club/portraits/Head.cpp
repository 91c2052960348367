// The shoulders, the bare head and the beard. The light comes from the upper left.

#include "club/portraits/Likeness.h"
#include "club/portraits/Sketch.h"

namespace prxm2 {
namespace {

// clang-format off

void DrawNeck(Sketch& sketch, const Likeness& face, float neck) {
    // Half an outline, from the middle line out to the side and back to the middle; Symmetric
    // supplies the other half. `neck` is therefore half the neck's width.
    const std::string shape = Symmetric({{0, 66}, {5, 66}, {10, 66}, {neck, 66},
                                         {neck, 76}, {neck - 0.5f, 86}, {neck + 3, 94},
                                         {neck, 104}, {6, 110}, {0, 110}});
    sketch.Fill(shape, face.skin);
    // A translucent shade over the skin, strongest under the chin on the right and almost gone at
    // the lower left.
    sketch.Fill(shape, {{-10, 104}, face.Shadow(0.1f), {6, 78}, face.Shadow(0.62f)});
    const float chin = face.ChinY();
    // The shadow that the head casts on the neck. It is measured from the chin, so it moves down
    // with a longer face.
    sketch.Fill(Symmetric({{0, 72}, {5, 72}, {10, 72}, {neck, 72},
                           {neck, 76}, {neck, 78}, {neck, 81},
                           {neck - 4, chin + 2}, {6, chin + 6}, {0, chin + 6}}), face.Shadow(0.3f));
}

// Painted skin first and then shade, to set it back from the face. Its inner edge reaches under
// the head, so it has to be drawn before the head.
void DrawEar(Sketch& sketch, const Likeness& face) {
    const char* shape = "M-2,-4C0,-9 5.4,-8.4 5,-2.5C4.8,2 3,7.5 -1.5,7.5Z";
    sketch.Fill(shape, face.skin);
    sketch.Fill(shape, face.Shadow(0.22f));
    sketch.Stroke("M1,-3.6C2,-5.8 3.6,-4.6 3.2,-2C3,0 2,1 1.6,3", face.Shadow(0.6f), 1.1f);
}

// The beard's outline, from below the nose across the cheeks to y 52 and down around the jaw. It
// takes in the mouth, which has to be painted afterwards. A bulk of 2.6 drops the chin by 2.6 and
// widens the jaw by 1.56 a side; 0 keeps to the face.
std::string JawBeard(const Likeness& face, float bulk) {
    const float cheek = face.CheekX(), jaw = face.JawX() + bulk * 0.6f;
    const float chinX = face.ChinX() + bulk * 0.5f, chin = face.ChinY() + bulk, lip = face.NoseY() + 2;
    return Symmetric({{0, lip}, {4, lip - 0.8f}, {8, lip - 0.4f}, {11, lip + 2},
                      {17, lip + 1}, {21, 62}, {22.6f, 52},
                      {23, 52}, {24, 52}, {25.1f, 52},
                      {cheek + 0.6f, 62}, {jaw + 2.2f, 68}, {jaw, 73.5f},
                      {jaw - 2.2f, 78.5f + bulk}, {chinX + 5, chin - 3.5f}, {chinX, chin - 1},
                      {chinX - 2, chin}, {2, chin}, {0, chin}});
}

void DrawMoustache(Sketch& sketch, const Likeness& face) {
    // Placed at the mouth's own origin and widened with it, so it stays above the lip on every
    // face.
    sketch.Placed({0, face.MouthY()}, {1 + 0.1f * face.mouthWidth, 1}, [&] {
        sketch.Fill(Symmetric({{0, -4.8f}, {4, -6}, {9.5f, -4.8f}, {10.8f, 0.6f}, {8, -1.8f}, {4, -2}, {0, -2.2f}}),
                    face.Whiskers().WithAlpha(0.92f));
    });
}

void DrawGoatee(Sketch& sketch, const Likeness& face) {
    // The sides stand just outside the corners of the mouth and widen with it. The outline runs
    // below the lower lip, up past the corners and down to slightly under the chin, leaving the
    // lips free.
    const float mouth = face.MouthY(), chin = face.ChinY() + 0.8f, side = 10.8f + face.mouthWidth;
    sketch.Fill(Symmetric({{0, mouth + 4}, {1, mouth + 4}, {2, mouth + 4}, {2.6f, mouth + 4},
                           {1.5f, mouth + 9}, {side - 1, mouth + 8}, {side - 1.6f, mouth - 1.5f},
                           {side, mouth - 2}, {side + 0.6f, mouth + 2}, {side, mouth + 6},
                           {side - 1, chin - 2}, {6, chin}, {0, chin}}), face.Whiskers().WithAlpha(0.85f));
}

} // namespace

// Painted from back to front: the inside of the collar, the neck over its middle, then the shirt
// over the base of the neck, and the trim last.
void DrawShoulders(Sketch& sketch, const Likeness& face) {
    const float neck = 15.5f + 1.6f * face.neckWidth;
    const float collar = neck + 2.5f, arm = 50 + 3 * face.shoulderWidth;
    // Both values go by odd or even seed. The V dips to 108 with a short handle of 2, which makes
    // a point; the crew neck stops at 104 with a handle of 10, which rounds it.
    const float dip = face.seed % 2 ? 108 : 104, curve = face.seed % 2 ? 2 : 10; // a V or a crew neck
    sketch.Oval({0, 95}, {collar + 1, 7}, face.trim * Color{0.5f, 0.5f, 0.55f});
    DrawNeck(sketch, face, neck);

    const std::string shirt = Symmetric({{0, dip}, {curve, dip}, {collar - 2, 100}, {collar, 91},
                                         {collar + 8, 96}, {arm - 16, 98}, {arm - 8, 101},
                                         {arm - 3, 103}, {arm - 1, 107}, {arm, 112},
                                         {30, 112}, {10, 112}, {0, 112}});
    sketch.Fill(shirt, {{-30, 95}, face.shirt, {50, 118}, face.shirt * Color{0.62f, 0.64f, 0.72f}});
    sketch.Paired({0, 0}, {1, 1}, [&] {
        sketch.Stroke(Curves({{collar + 5, 96.5f}, {collar + 12, 99.5f}, {arm - 16, 100.5f}, {arm - 8, 103.6f}}),
                      face.trim.WithAlpha(0.85f), 1.6f);
        // The collar band repeats the neckline of the shirt's outline slightly lower. Both use
        // `dip`, `curve` and `collar`; a point changed in one has to be changed in the other.
        sketch.Stroke(Curves({{0, dip + 0.6f}, {curve, dip + 0.6f}, {collar - 1.5f, 100.5f}, {collar + 0.4f, 92}}),
                      face.trim, 3.4f);
    });
}

void DrawHead(Sketch& sketch, const Likeness& face) {
    const float cheek = face.CheekX(), jaw = face.JawX(), chinX = face.ChinX(), chin = face.ChinY();
    // The ears come first so that the head covers their inner edge.
    sketch.Paired({24.4f, 56}, Vec2(1 + 0.14f * face.earSize), [&] { DrawEar(sketch, face); });

    // The jaw points return in the cheekbone plane below and, widened, in JawBeard. A new shape
    // here has to be carried over to both, or the shade and the beard leave the edge of the face.
    const std::string head = Symmetric({{0, 16}, {15, 16}, {25, 25}, {25, 42},
                                        {25, 48}, {25.2f, 52}, {cheek, 58},
                                        {cheek - 0.5f, 64}, {jaw + 1.8f, 69}, {jaw, 73.5f},
                                        {jaw - 2.2f, 78.5f}, {chinX + 5, chin - 3.5f}, {chinX, chin - 1},
                                        {chinX - 2, chin}, {2, chin}, {0, chin}});
    sketch.Fill(head, face.skin);
    // Two side shades, both fading to nothing towards the middle. The right one is stronger, 0.36
    // against 0.22, since it faces away from the light.
    sketch.Fill(head, {{2, 50}, face.Shadow(0), {28, 54}, face.Shadow(0.36f)});
    sketch.Fill(head, {{-16, 50}, face.Shadow(0), {-27, 52}, face.Shadow(0.22f)});

    // The plane under the far cheekbone.
    sketch.Fill(Curves({{25, 42}, {25, 48}, {25.2f, 52}, {cheek, 58},
                        {cheek - 0.5f, 64}, {jaw + 1.8f, 69}, {jaw, 73.5f},
                        {jaw - 2.2f, 78.5f}, {chinX + 5, chin - 3.5f}, {chinX, chin - 1},
                        {chinX + 5, chin - 7}, {14, 72}, {16 + face.cheekFullness, 67},
                        {23, 60}, {20, 52}, {25, 42}}), face.Shadow(0.17f));
    // The highlights on forehead, cheek and chin all lie left of the middle; the blush after them
    // is paired, because it is colour and not light.
    sketch.Glow({-5, 34}, {17, 11}, face.Light(0.5f));
    sketch.Glow({-14, 60}, {9, 6}, face.Light(0.45f));
    sketch.Glow({-1, chin - 5}, {6, 3.5f}, face.Light(0.35f));
    sketch.Paired({14, 64}, {1, 1}, [&] { sketch.Glow({0, 0}, {8, 6}, {0.85f, 0.3f, 0.25f, 0.12f}); });
}

// clang-format on

void DrawBeard(Sketch& sketch, const Likeness& face) {
    if (face.beard == Beard::None)
        return;
    const Color whiskers = face.Whiskers();
    if (face.beard == Beard::Full) {
        // Thinner at the sideburns, 0.6 at y 52, and almost solid from y 76 down.
        sketch.Fill(JawBeard(face, 2.6f),
                    {{0, 52}, whiskers.WithAlpha(0.6f), {0, 76}, whiskers.WithAlpha(0.97f)});
        // Clears a lighter patch for the lips, with 30% whiskers in the skin. It would cover a
        // mouth already drawn, so the features have to come after the beard.
        sketch.Oval({0, face.MouthY() + 1}, {8.6f + face.mouthWidth, 4.6f}, Mix(face.skin, whiskers, 0.3f));
    } else {
        // Anything but a full beard gets a shadow along the jaw, fading upwards: stubble goes from
        // 0.19 at y 52 to 0.38 at y 80. Under a goatee or a moustache it is a faint 0.16.
        const float density = face.beard == Beard::Stubble ? 0.38f : 0.16f;
        sketch.Fill(JawBeard(face, 0),
                    {{0, 52}, whiskers.WithAlpha(density / 2), {0, 80}, whiskers.WithAlpha(density)});
    }
    if (face.beard == Beard::Goatee)
        DrawGoatee(sketch, face);
    // The cases add up: a goatee has the faint shadow, the chin piece and this moustache, and a
    // full beard has the moustache too.
    if (face.beard != Beard::Stubble)
        DrawMoustache(sketch, face);
}

} // namespace prxm2
