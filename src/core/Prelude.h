#pragma once

namespace engine {}

/// The game. It is written in the engine's vocabulary throughout, so it uses those names unqualified.
namespace prxm2 {
using namespace engine;
}
