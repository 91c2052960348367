/*
 * Paints the stadium's textures pixel by pixel: the crowd, the empty seats, the advertising boards
 * and a glow. All but the glow are made with Fill, which clips to the image, so shapes may hang
 * over an edge. Seats paints the background that CrowdFrames copies for each frame and EmptySeats
 * returns as it is, so the stands match seat for seat with or without people. What a person looks
 * like comes from a hash of his row and seat, not from stored state.
 */
#include "live/stadium/StadiumArt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace prxm2::stadium_art {
namespace {

// 1024 / 6 gives 170 seats in a row and 256 / 10 gives 25 rows; the 4 columns and 6 lines of
// pixels left over keep the colour of the steps.
constexpr Size kCrowdSize{1024, 256};
constexpr int kRowHeight = 10;
constexpr int kSeatPitch = 6;
const Color kSeat{0.09f, 0.14f, 0.25f, 1};
const Color kStep{0.05f, 0.07f, 0.12f, 1};

/// A fixed sequence of numbers, so the crowd is the same in every frame and on every run.
std::uint32_t Hash(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

void Fill(Image& image, int x, int y, int width, int height, Color color) {
    const Pixel pixel = ToPixel(color);
    for (int row = std::max(0, y); row < std::min(image.size.y, y + height); ++row) {
        for (int column = std::max(0, x); column < std::min(image.size.x, x + width); ++column)
            image.At(column, row) = pixel;
    }
}

Image Seats() {
    Image image(kCrowdSize);
    Fill(image, 0, 0, kCrowdSize.x, kCrowdSize.y, kStep);
    for (int row = 0; row < kCrowdSize.y / kRowHeight; ++row) {
        for (int seat = 0; seat < kCrowdSize.x / kSeatPitch; ++seat)
            Fill(image, seat * kSeatPitch + 1, row * kRowHeight + 4, kSeatPitch - 2, 5, kSeat);
    }
    return image;
}

// Home shirts, away shirts and what else people wear to a match at night.
constexpr std::array<Color, 9> kClothes{{
    {0.62f, 0.14f, 0.18f, 1},
    {0.62f, 0.14f, 0.18f, 1},
    {0.7f, 0.72f, 0.75f, 1},
    {0.55f, 0.57f, 0.62f, 1},
    {0.14f, 0.26f, 0.55f, 1},
    {0.72f, 0.56f, 0.14f, 1},
    {0.16f, 0.18f, 0.23f, 1},
    {0.28f, 0.3f, 0.36f, 1},
    {0.16f, 0.45f, 0.32f, 1},
}};

constexpr std::array<Color, 4> kSkins{{
    {0.78f, 0.64f, 0.53f, 1},
    {0.68f, 0.52f, 0.38f, 1},
    {0.5f, 0.35f, 0.24f, 1},
    {0.32f, 0.22f, 0.15f, 1},
}};

/// Letters five wide and seven tall, enough for the sponsors' names.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};

// Holds just the letters of the four names below. A new name with a C, say, needs its glyph here,
// or Write leaves a gap as for a space. Rows must be five characters long, as Write reads columns
// 0 to 4 of each.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'G', {" ####", "#    ", "#    ", "# ###", "#   #", "#   #", " ### "}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
};

constexpr int kLetterWidth = 6; ///< five columns and a gap

/// Writes capitals in blocks of `scale` pixels from (x, y); gives the width written.
int Write(Image& image, std::string_view text, int x, int y, int scale, Color color) {
    for (size_t at = 0; at < text.size(); ++at) {
        const auto glyph = std::ranges::find(kGlyphs, text[at], &Glyph::letter);
        if (glyph == std::end(kGlyphs))
            continue; // a space
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (glyph->rows[row][column] == '#')
                    Fill(image, x + (static_cast<int>(at) * kLetterWidth + column) * scale, y + row * scale,
                         scale, scale, color);
            }
        }
    }
    return static_cast<int>(text.size()) * kLetterWidth * scale - scale;
}

struct Sponsor {
    std::string_view name;
    Color ground;
    Color ink;
    Color mark;
};

// The league's partners, all of them made up.
const Sponsor kSponsors[] = {
    {"VOLTRA ENERGY", {0.06f, 0.06f, 0.08f, 1}, {1.0f, 0.8f, 0.1f, 1}, {1.0f, 0.8f, 0.1f, 1}},
    {"NORDA BANK", {0.05f, 0.2f, 0.55f, 1}, {0.97f, 0.97f, 1, 1}, {0.35f, 0.8f, 1, 1}},
    {"SKYLARK AIR", {0.96f, 0.96f, 0.98f, 1}, {0.07f, 0.12f, 0.3f, 1}, {0.9f, 0.2f, 0.25f, 1}},
    {"PULSE SPORTS", {0.85f, 0.1f, 0.16f, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.12f, 1}},
};

/// A board's mark before its name: a diamond.
void Mark(Image& image, int centerX, int centerY, int radius, Color color) {
    for (int dy = -radius; dy <= radius; ++dy) {
        // The diamond widens from one pixel at its tips to 2 * radius + 1 across the middle: 29
        // for a radius of 14.
        const int half = radius - std::abs(dy);
        Fill(image, centerX - half, centerY + dy, 2 * half + 1, 1, color);
    }
}

} // namespace

std::vector<Image> CrowdFrames(int frames) {
    const Image seats = Seats();
    std::vector<Image> all;
    // A person is up in one frame out of four, so the poses repeat after the fourth, and a
    // multiple of four loops evenly. With who / 7 = 5 he is up in frame 3, as 5 + 3 divides by 4.
    for (int frame = 0; frame < frames; ++frame) {
        Image image = seats;
        for (int row = 0; row < kCrowdSize.y / kRowHeight; ++row) {
            for (int seat = 0; seat < kCrowdSize.x / kSeatPitch; ++seat) {
                // Seats stay below 170, so row * 1000 keeps the keys apart. The frame is left out,
                // or people would change clothes between poses. A hash of 123456 leaves 56, so the
                // seat is taken; he gets clothes 1 and skin 3, is up in frame 0 and waves, as
                // 123456 divides by 3.
                const std::uint32_t who = Hash(static_cast<std::uint32_t>(row * 1000 + seat));
                if (who % 100 < 14)
                    continue; // an empty seat
                // Each one bobs in his own beat; a few wave their arms.
                const bool up = (who / 7 + static_cast<std::uint32_t>(frame)) % 4 == 0;
                const int x = seat * kSeatPitch + 1;
                const int y = row * kRowHeight + 2 - (up ? 2 : 0);
                Fill(image, x, y + 3, 4, 5, kClothes[(who / 100) % kClothes.size()]);
                Fill(image, x + 1, y, 2, 3, kSkins[(who / 1000) % kSkins.size()]);
                if (up && who % 3 == 0) {
                    // The arms fall in the free columns either side of the seat and reach two
                    // pixels into the row above. In the top row they start at y = -2, and Fill
                    // drops what lies outside.
                    Fill(image, x - 1, y - 2, 1, 4, kSkins[(who / 1000) % kSkins.size()]);
                    Fill(image, x + 4, y - 2, 1, 4, kSkins[(who / 1000) % kSkins.size()]);
                }
            }
        }
        all.push_back(std::move(image));
    }
    return all;
}

Image EmptySeats() {
    return Seats();
}

Image AdvertBoards() {
    constexpr Size kBoard{1024, 64};
    // The 4 must agree with the entries of kSponsors and with the uvs of the boards in
    // StadiumModel.cpp, which show a quarter of the picture at a time.
    Image image({kBoard.x, kBoard.y * 4});
    for (int board = 0; board < 4; ++board) {
        const Sponsor& sponsor = kSponsors[board];
        const int top = board * kBoard.y;
        Fill(image, 0, top, kBoard.x, kBoard.y, sponsor.ground);
        // A name twice along the board, so each stretch of the boards reads whole from any camera.
        constexpr int kScale = 6;
        // The 40 makes room for the mark, 29 wide, and a gap. Each copy has 512 pixels: 13
        // characters take 13 * 36 + 40 = 508, so a longer name would run into the other copy.
        const int width = static_cast<int>(sponsor.name.size()) * kLetterWidth * kScale + 40;
        for (int copy = 0; copy < 2; ++copy) {
            const int start = copy * kBoard.x / 2 + (kBoard.x / 2 - width) / 2;
            Mark(image, start + 14, top + kBoard.y / 2, 14, sponsor.mark);
            Write(image, sponsor.name, start + 40, top + (kBoard.y - 7 * kScale) / 2, kScale, sponsor.ink);
        }
    }
    return image;
}

Image Glow() {
    constexpr int kSize = 64;
    Image image({kSize, kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measuring from pixel centres keeps the glow even about the middle. The distance
            // passes 1 in the corners, hence the clamp below.
            const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(kSize / 2.f)) / (kSize / 2.f);
            const float strength = std::clamp(1 - distance, 0.f, 1.f);
            // Squaring draws the light in towards the heart: halfway out, a strength of 0.5 gives
            // an alpha of 0.25. The colour itself does not fade.
            const float a = strength * strength;
            image.At(x, y) = ToPixel({1, 0.97f, 0.88f, a});
        }
    }
    return image;
}

} // namespace prxm2::stadium_art
