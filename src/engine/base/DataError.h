#pragma once

#include <stdexcept>

namespace engine {

/// Bad data met while reading: a malformed number, record or layout, or a reference to something that is
/// not there. It stops one operation: the engine catches and logs it around each callback and routine
/// step. It is the only exception that the program throws.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
