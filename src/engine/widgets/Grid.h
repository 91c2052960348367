#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Marks an object whose children are the rows or cells of a list. Hidden ones take no place.
class Grid : public Component {
public:
    /// The layout follows every change by itself. This only makes it do so now.
    void Reposition();

    /// From one cell to the next. Where the layout fixes no size, it is that of the first shown cell.
    Vec2 CellSize() const;

    /// How many cells stand side by side across the grid.
    int Lanes() const;
};

} // namespace engine
