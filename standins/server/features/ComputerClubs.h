#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The computer's clubs that the server starts with, the weakest first.
constexpr int kFoundingComputerClubs = 64;

/// Founds a computer club with a name, a nation, an emblem, kits and a full squad, as strong as the founding
/// club of that place (0 the weakest, up to `kFoundingComputerClubs` - 1), and gives its id. Its name is one
/// that no club has yet.
int FoundComputerClub(World& world, int place);

} // namespace prxm2::server
