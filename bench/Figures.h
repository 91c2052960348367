#pragma once

#include <chrono>
#include <limits>
#include <string>

namespace bench {

/// The range in which a figure should lie.
struct Limit {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

inline Limit AtMost(double high) {
    return {.high = high};
}
inline Limit AtLeast(double low) {
    return {.low = low};
}
inline Limit Between(double low, double high) {
    return {low, high};
}

/// Adds a row to the table that is printed after the last benchmark. A name reported again keeps its
/// latest value. The program fails when any figure lies outside its limit.
void Report(const std::string& name, double value, const std::string& unit, Limit limit = {});

/// Prints the table, and tells whether every figure is within its limit.
bool PrintFigures();

/// The wall-clock time that one call of `work` takes.
template <typename Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
