#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// Puts a mail that carries one item, or an amount of GP, SP or TP, in the club's mailbox, and marks the
/// home screen's mail button. The club collects it from the mailbox.
void SendMail(World& world, int clubId, std::string_view title, int itemId, int count);

} // namespace prxm2::server
