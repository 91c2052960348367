#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Adds and removes the rows of the grid on its object, shown or not. A removed row is hidden at once, but
/// stays a child under the name "remove" until the end of the frame.
class KZPGridExtention : public Component {
public:
    static constexpr std::string_view kRemoved = "remove";

    /// A shown copy of the template, as the last row.
    Object& AddItem(const Object& pattern) const;

    /// A rebuild that keeps the scroll position: Begin removes every row, and Add makes each new one.
    void Begin() const;
    Object& Add(const Object& pattern) const { return AddItem(pattern); }
    void End() const;

    /// Makes room for one more row in a list of at most `limit`.
    void DeleteFirstItem(int limit) const;
    void DeleteItem(int index) const;
    void DeleteItem(Object& row) const;
    void DeleteAllItem() const;
};

} // namespace prxm2
