#pragma once

#include "net/ReplyTable.h"

namespace prxm2 {

/// The rows of ShopList, BuyPlayer, BuySP, BuyETC and ReceiveCoupon. A purchase refreshes the club first,
/// then tells the shop, if it is shown.
void AddShopReplies(ReplyTable& replies);

} // namespace prxm2
