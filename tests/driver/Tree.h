#pragma once

#include <string>

namespace prxm2 {

/// The shown objects as JSON, with their names, texts and rectangles on the canvas.
std::string DescribeTree();

} // namespace prxm2
