// What a morph slider's place stands for, and the way back.

#include <gmock/gmock.h>

#include "live/tool/KZPToolSlider.h"

namespace prxm2 {
namespace {

TEST(ToolSlider, APlaceStandsForItsMorphsAndBack) {
    const struct {
        float slider;
        bool bothSides;
        bool reverse;
        std::pair<float, float> morphs;
    } cases[] = {
        {0.25f, false, false, {25, 0}}, {0.25f, false, true, {75, 0}}, {0, false, true, {100, 0}},
        {0.75f, true, false, {50, 0}},  {0.25f, true, false, {0, 50}}, {0.5f, true, false, {0, 0}},
        {1, true, false, {100, 0}},     {0, true, false, {0, 100}},    {0.75f, true, true, {0, 50}},
        {0.25f, true, true, {50, 0}},   {0.5f, true, true, {0, 0}},
    };
    for (const auto& [slider, bothSides, reverse, morphs] : cases) {
        EXPECT_EQ(SliderMorphs(slider, bothSides, reverse), morphs) << slider << bothSides << reverse;
        EXPECT_FLOAT_EQ(SliderPlace(morphs.first, morphs.second, bothSides, reverse), slider)
            << slider << bothSides << reverse;
    }
}

// Undo and the tab's refresh put a slider where a look's value stands, and read it back.
TEST(ToolSlider, EveryWholeValueComesBackFromItsPlace) {
    for (int value = 0; value <= 100; ++value) {
        for (const bool reverse : {false, true}) {
            const float one = static_cast<float>(value);
            EXPECT_EQ(SliderMorphs(SliderPlace(one, 0, false, reverse), false, reverse).first, one) << value;
            if (value % 2 == 0) {
                EXPECT_EQ(SliderMorphs(SliderPlace(one, 0, true, reverse), true, reverse).first, one)
                    << value;
            }
        }
    }
}

TEST(ToolSlider, APlaceIsReadInWholeSteps) {
    EXPECT_EQ(SliderMorphs(0.5078125f, false, false), std::pair(50.f, 0.f));
    // Two-sided, a step is two points, and the middle step stands for neither side.
    EXPECT_EQ(SliderMorphs(0.5078125f, true, false), std::pair(0.f, 0.f));
    EXPECT_EQ(SliderMorphs(0.5625f, true, false), std::pair(12.f, 0.f));
}

} // namespace
} // namespace prxm2
