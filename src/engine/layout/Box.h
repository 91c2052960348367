#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// How a box places its children.
enum class Flow {
    Stack, ///< on top of one another
    Row,
    Column,
    Grid, ///< in cells, line by line
};

/// Start and End follow the writing direction. Spread is for a row's or column's own axis.
enum class Align { Start, Center, End, Stretch, Spread };

struct Length {
    enum class Unit { Content, Fixed, Percent };

    Unit unit = Unit::Content;
    float value = 0;

    Length() = default;
    Length(float fixed) : unit(Unit::Fixed), value(fixed) {}
    Length(Unit kind, float amount) : unit(kind), value(amount) {}
};

/// What an object asks of the layout. Arrays are indexed by axis. Everything is written for left-to-right
/// text, and mirrored as a whole for the other direction.
struct Box {
    // Its own size and place.
    std::array<Length, 2> size;
    Vec2 minSize{0};
    Vec2 maxSize{kUnbounded};
    float grow = 0; ///< its share of the room left in a row or column
    Insets margin;
    std::array<std::optional<Align>, 2> anchor;
    Vec2 offset{0};
    std::optional<Vec2> at; ///< puts its centre at this fraction of a stack
    bool overlay = false;   ///< lies over the whole parent, outside its flow, padding and scrolling

    // Its children.
    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    std::array<std::optional<Align>, 2> alignChildren;
    bool mirrors = true;           ///< false keeps it, and all inside it, left to right
    std::optional<int> scrollAxis; ///< along this axis a child may be longer than the box

    // Its cells, when it is a grid.
    Vec2 cell{0};      ///< 0 shares out the room across the grid, and follows the content along it
    int lanes = 0;     ///< cells across; 0 is as many as fit
    int gridAxis = kY; ///< the axis along which it grows
};

/// Where the layout put an object.
struct Placement {
    Rect rect;      ///< from the parent's top left corner
    Vec2 scroll{0}; ///< moves the children that are not overlays
    bool rightToLeft = false;

    bool dirty = true;
    std::optional<float> naturalWidth;
    std::optional<Vec2> heightForWidth; ///< the last width asked about, and the answer
};

/// How an object and its descendants are drawn.
struct Look {
    float alpha = 1;
    Color shade;     ///< multiplies every colour
    float glow = 0;  ///< lightens sprites
    Vec2 pivot{0.5}; ///< the fraction of the box about which it scales and turns
    int depth = 0;   ///< siblings are drawn by depth, then in order
    bool clips = false;
    bool raised = false;    ///< drawn above everything, outside its ancestors' clipping
    bool offscreen = false; ///< seen only by a camera
};

enum class Touch {
    Ignore, ///< touches pass through to what lies below
    Block,  ///< touches stop here, unheard
    Accept,
};

enum class DragAxes { None, X, Y, Both };

/// How an object answers the pointer. Opacity has no part in it.
struct Sense {
    Touch touch = Touch::Ignore;
    DragAxes drags = DragAxes::None; ///< takes drags along these axes that begin on it or inside it
    bool takesWheel = false;
    bool takesFocus = true; ///< false leaves the keyboard focus where it is
};

} // namespace engine
