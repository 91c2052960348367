// The shop: what it offers, what it costs, and the coupons.

#include "standins/server/Feature.h"

namespace prxm2::server {

Feature ShopFeature() {
    return {};
}

} // namespace prxm2::server
