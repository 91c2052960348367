#include <utility>

#include <gmock/gmock.h>

#include "app/MainScene.h"

namespace prxm2 {
namespace {

template <typename Id>
std::vector<int> CountsOf(std::span<const LayoutOf<Id>> layouts, Id end) {
    std::vector<int> counts(static_cast<size_t>(end));
    for (const LayoutOf<Id>& each : layouts)
        ++counts.at(static_cast<size_t>(each.id));
    return counts;
}

/// A screen or control without a layout would only be missed when something asks its manager for it.
TEST(Registry, GivesEveryScreenAndControlOneLayout) {
    EXPECT_THAT(CountsOf(ScreenLayouts(), eKZPPanel::Count), testing::Each(1));

    // The bingo is a pane of the event window, and nothing asks for a popup of its own.
    std::vector<int> controls = CountsOf(ControlLayouts(), eCtrl::Num);
    EXPECT_EQ(std::exchange(controls[static_cast<size_t>(eCtrl::PopupEventBingo)], 1), 0);
    EXPECT_THAT(controls, testing::Each(1));
}

} // namespace
} // namespace prxm2
