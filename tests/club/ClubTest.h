#pragma once

#include <gmock/gmock.h>

#include "tests/support/ClubRun.h"

namespace prxm2 {

/// It fails on any logged error that it did not take with TakeErrors.
class ClubTest : public testing::Test, public ClubRun {
protected:
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }
};

} // namespace prxm2
