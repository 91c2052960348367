#pragma once

namespace prxm2 {

/// Connects player growth, the transfer market, the club's buildings, the collection and the association to
/// the floors below them: their reply rows, and the links that lower screens call upward.
void ConnectGrowth();

} // namespace prxm2
