#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

namespace prxm2 {

class KZPCtrlList;

/// Sets the scroll positions of grids. They are queued, and applied together two frames after the last one,
/// when the rows have filled themselves in. Positions run from 0 at the start to 1 at the end.
class KZPGridController : public Singleton<KZPGridController> {
public:
    struct sGrid {
        Ref<ScrollView> drag;
        float x = 0;
        float y = 0;

        void Set(Ref<ScrollView> view, float newX, float newY) { *this = {std::move(view), newX, newY}; }
        void Apply() const;
    };

    /// The scroll view that the grid lies directly in, or null.
    static ScrollView* ViewOf(const Grid& grid);

    static void AddUpdateGrid(const sGrid& entry);
    static void Reposition(Grid& grid) { grid.Reposition(); }

    /// Back to the start, or with false to where it is now.
    static void ArrangeGrid(const Ref<Grid>& grid, bool bInitPos);

    /// To a position, which snaps to an end that is nearer than `threshold`.
    static void ArrangeGrid(const Ref<Grid>& grid, float x, float y, float threshold);

    /// To where that row is in view; without one, to the start.
    static void ArrangeAndPositioningGrid(const KZPCtrlList& list, const Object* target, float threshold);

    // Routines for the caller to run.
    static Routine ArrangeGrid(Ref<KZPCtrlList> list); ///< to the start, after this frame
    static Routine ArrangeGridFocus(Ref<KZPCtrlList> list, Ref<Object> focus); ///< glides to a row

    void OnLateFrame() override;

private:
    std::vector<sGrid> m_listGrid;
    std::int64_t mUpdateFrame = -1;
};

namespace KZPGlobal {

/// Whether that many cells are in view at once. Without a scroll view they always are.
bool IsGridAreaCompareListCount(const engine::Grid& grid, int nVisibleChildCount);

} // namespace KZPGlobal
} // namespace prxm2
