// The events: attendance, bingo, the collect event and the charge rewards.

#include "standins/server/Feature.h"

namespace prxm2::server {

Feature EventsFeature() {
    return {};
}

} // namespace prxm2::server
