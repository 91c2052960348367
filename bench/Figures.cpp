/*
 * Keeps the reported figures in memory for the length of the program and prints them as one table,
 * marking those outside their limits.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

namespace bench {
namespace {

struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    Limit limit;
};

std::vector<Figure> figures;

std::string Describe(Limit limit) {
    if (std::isinf(limit.low))
        return std::isinf(limit.high) ? "" : fmt::format("<= {:g}", limit.high);
    if (std::isinf(limit.high))
        return fmt::format(">= {:g}", limit.low);
    return fmt::format("{:g} to {:g}", limit.low, limit.high);
}

} // namespace

void Report(const std::string& name, double value, const std::string& unit, Limit limit) {
    // Erasing first keeps names unique, and moves a figure reported again to the end of the table.
    std::erase_if(figures, [&](const Figure& figure) { return figure.name == name; });
    figures.push_back({name, value, unit, limit});
}

bool PrintFigures() {
    bool allHold = true;
    fmt::print("\n{:<68} {:>10} {:<8} {}\n", "Figure", "Measured", "", "Limit");
    for (const Figure& figure : figures) {
        // Both ends belong to the range. A NaN fails both comparisons, so it counts as missed.
        const bool holds = figure.value >= figure.limit.low && figure.value <= figure.limit.high;
        fmt::print("{:<68} {:>10.2f} {:<8} {:<14}{}\n", figure.name, figure.value, figure.unit,
                   Describe(figure.limit), holds ? "" : "MISSED");
        allHold = allHold && holds;
    }
    return allHold;
}

} // namespace bench
