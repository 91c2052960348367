#pragma once

#include <gmock/gmock.h>

#include "tests/support/TestRun.h"

namespace engine {

/// A test with an empty engine. It fails on any logged error that it did not take with TakeErrors.
class EngineTest : public testing::Test, public TestRun {
protected:
    using TestRun::TestRun;

    void TearDown() override {
        RestartEngine();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
};

} // namespace engine
