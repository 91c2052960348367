#pragma once

#include "net/records/CallEnums.h"
#include "standins/server/Feature.h"

namespace prxm2::server {

constexpr int kLastMatchType = static_cast<int>(eKZPMatchType::NimbraLeague);

} // namespace prxm2::server
